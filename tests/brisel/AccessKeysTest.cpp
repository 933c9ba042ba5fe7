/*
 * Builds the dialogs and walks through the import wizards, in English and in Serbian, and collects
 * each access key that two or more visible controls claim at once. Dialogs() supplies titled
 * factories, Clashes() examines one window in its present state, and WalkPages() repeats that
 * check on every wizard page it reaches. Findings from all windows go into one list, which is
 * judged once at the end. The fixture provides just enough data, a one-line text file and a
 * one-table database, for the wizards to be led to their last page.
 */
#include "core/CLangManager.h"
#include "core/Settings.h"
#include "export/ZRDownloadSettings.h"
#include "import/DbImportParams.h"
#include "import/TextImportParams.h"
#include "registers/HolderKind.h"
#include "support/core/CRecordingReporter.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/import/ImportFiles.h"
#include "support/odbc/SqliteTestSource.h"
#include "terminal/CTerminalLink.h"
#include "ui/CAboutDlg.h"
#include "ui/CD_PasswordChange.h"
#include "ui/CD_PasswordEnter.h"
#include "ui/CD_PasswordNew.h"
#include "ui/CD_ReadMediaID.h"
#include "ui/CD_Settings.h"
#include "ui/CD_Status.h"
#include "ui/CD_ViewSettings.h"
#include "ui/CLangDialog.h"
#include "ui/CMessageBox.h"
#include "ui/export/CD_ZRDownload.h"
#include "ui/export/CD_ZRSettings.h"
#include "ui/export/CD_ZRTerminal.h"
#include "ui/import/RunDbImportWizard.h"
#include "ui/import/RunTextImportWizard.h"
#include "ui/odbc/CD_DataLink.h"
#include "ui/registers/CD_Entry.h"
#include "ui/registers/CD_Holders.h"
#include "ui/registers/CD_Terminals.h"
#include "ui/registers/CD_Terms.h"
#include "ui/reports/CD_Report.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTemporaryDir>
#include <QWizard>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// The text of a control that can carry an access key: a button, a group box, or a label that
// hands the key on to its buddy (one without a buddy takes no key).
QString KeyedText(const QWidget& widget) {
    // An empty result means that the control takes no key, since no mnemonic can be read from it
    // and Clashes() passes over it.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return {};
}

// The access keys the user sees in the window at once ("&&" is a plain "&"), each with more
// than one control that takes it, as "title: Alt+S &Serial number: | &Save".
QStringList Clashes(const QWidget& window, const QString& title) {
    // The map is sorted by key text, so the clashes of a window come out in a steady order
    // whatever the order of its widgets.
    std::map<QString, QStringList> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // The dialogs are examined without being shown, when isVisible() would be false for all
        // their controls. isVisibleTo() tells instead whether a control would appear along with
        // the window, which also leaves out wizard pages other than the current one.
        if (!widget->isVisibleTo(&window))
            continue;
        const QString text = KeyedText(*widget);
        // mnemonic() gives the key in upper case, so "&Save" and "&save" both count as Alt+S.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            controls[key.toString()] << text;
    }
    QStringList clashes;
    for (const auto& [key, texts] : controls)
        if (texts.size() > 1)
            clashes << title + ": " + key + " " + texts.join(" | ");
    return clashes;
}

// The registers that share the class CD_Holders. Each one gets its own entry in Dialogs(), as its
// texts, and so its keys, can differ.
const HolderKind* const HolderKinds[] = {&CategoryRegister, &UnitRegister};

class AccessKeysTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter chooses the language: true sets up the Serbian texts before any dialog is
    // built, false leaves the optional empty. The rest gives both wizards a source they can read,
    // since a page without usable input could refuse Next.
    AccessKeysTest() {
        if (GetParam())
            serbian.emplace();
        textImport.filePath = folder.filePath("holders.csv");
        WriteImportFile(textImport.filePath, TextFileEncoding::Utf8, "1,Ana,12345678\r\n");
        source.Execute({"CREATE TABLE staff (id TEXT, name TEXT, media TEXT)"});
        dbImport.connectionString = source.ConnectionString();
        connection->Connect();
    }
    // What the dialogs kept goes to the test's folder before the folder goes.
    void TearDown() override { Settings::ReleaseInstance(); }

    // Every dialog of the program, built as its command builds it.
    std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> Dialogs() {
        using Made = std::unique_ptr<QWidget>;
        // The list holds functions, not widgets, so each dialog is created only when its turn
        // comes and is gone before the next one. Many of them capture this and use the members
        // below, so the list must not outlive the fixture.
        std::vector<std::pair<QString, std::function<Made()>>> dialogs = {
            {"About", [] { return Made(new CAboutDlg(2, 3)); }},
            {"Password change", [this] { return Made(new CD_PasswordChange(hash)); }},
            {"Password enter", [this] { return Made(new CD_PasswordEnter(hash)); }},
            {"Password new", [this] { return Made(new CD_PasswordNew(hash)); }},
            {"Read medium", [this] { return Made(new CD_ReadMediaID(link, "Reader")); }},
            {"Settings", [] { return Made(new CD_Settings); }},
            {"Status", [this] { return Made(new CD_Status(connection, "Reader")); }},
            {"View settings", [] { return Made(new CD_ViewSettings); }},
            {"Language", [this] { return Made(new CLangDialog(languages)); }},
            {"Entry", [] { return Made(new CD_Entry); }},
            {"Readers",
             [this] {
                 return Made(new CD_Terminals(connection, link, reporter, "Readers", "Reader"));
             }},
            {"Terms",
             [] {
                 return Made(new CD_Terms(Terms{"a", "b", "c", "d", "e", "f"}));
             }},
            {"ZentraReports download", [] { return Made(new CD_ZRDownload({})); }},
            {"ZentraReports settings", [this] { return Made(new CD_ZRSettings(connection)); }},
            {"ZentraReports terminals",
             [this] { return Made(new CD_ZRTerminal(connection, "Readers")); }},
            {"Report",
             [this] {
                 return Made(new CD_Report(connection, Terms{"a", "b", "c", "d", "e", "f"},
                                           "Report", Settings::Instance()));
             }},
        };
        for (const HolderKind* kind : HolderKinds)
            dialogs.push_back({QString::fromLatin1(kind->registerWord), [this, kind] {
                                   // The pointer is captured by value because the loop variable is
                                   // gone by the time the function is called. The kinds themselves
                                   // are global.
                                   return Made(new CD_Holders(
                                       *kind, connection, [](const QString&) {}, "Holders",
                                       "Holder", [] { return QString(); }));
                               }});
        // Each set of rows the connection dialog shows: a file, a server, a data source name.
        for (const char* string :
             {"DRIVER=SQLite3;DATABASE=/tmp/a.db",
              "DRIVER={PostgreSQL Unicode};SERVER=h;DATABASE=d;UID=u", "DSN=staff"})
            dialogs.push_back({QString("Connection ") + string,
                               [string] { return Made(new CD_DataLink(string)); }});
        return dialogs;
    }

    // Each box without a choice takes its first item, the columns after their table.
    static void ChooseAny(QWidget& page) {
        // Choosing a table can fill the boxes for its columns, which may have been passed while
        // still empty. The second pass gives those their first item; boxes that already have a
        // choice are left alone in both passes.
        for (int pass = 0; pass < 2; ++pass)
            for (QComboBox* box : page.findChildren<QComboBox*>())
                if (box->currentIndex() < 0 && box->count() > 0)
                    box->setCurrentIndex(0);
    }

    // Walks the wizard page by page to its last, as the user does with Next.
    ModalDialogHandler::Handler WalkPages(const QString& title, QStringList& clashes) {
        // The title is copied, but clashes is held by reference, so the caller's list must live
        // until the wizard has closed.
        return [title, &clashes](QWidget* widget) {
            auto* wizard = qobject_cast<QWizard*>(widget);
            ASSERT_NE(wizard, nullptr);
            int pages = 0;
            // next() leaves currentId() unchanged on the last page and on a page that refuses its
            // input, and either ends the loop. With four pages the fourth next() stays put and
            // pages is 4; a refusal on page 2 would end with 2 and fail the check below.
            for (int shown = -1; wizard->currentId() != shown; wizard->next()) {
                shown = wizard->currentId();
                ++pages;
                // The page is examined as it first appears, before ChooseAny() alters it to get
                // past Next.
                clashes << Clashes(*wizard, title + " page " + QString::number(pages));
                ChooseAny(*wizard->currentPage());
            }
            EXPECT_EQ(pages, 4) << title.toStdString() << ": a page refused Next";
            // Closing with Cancel lets the Run... function that opened the wizard return without
            // finishing the import.
            wizard->reject();
        };
    }

    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse: connection needs the path of db, and link needs portLock.
    TestEnvironment env;
    TestApplication app;
    std::optional<SerbianTexts> serbian;
    // Held in an optional so that the test can end the recording early, when it wants a real
    // message box.
    std::optional<MessageBoxRecorder> boxes{std::in_place};
    TestDatabase db;
    DatabasePtr connection = CDatabase::Make(db.Path());
    std::recursive_mutex portLock;
    CTerminalLink link{portLock, {}};
    CRecordingReporter reporter;
    CLangManager languages;
    QString hash;
    QTemporaryDir folder;
    SqliteTestSource source;
    TextImportParams textImport;
    DbImportParams dbImport;
};

} // namespace

TEST_P(AccessKeysTest, NoTwoControlsOfADialogOrWizardPageShareOne) {
    // Clashes are collected rather than checked window by window, so that one run reports all of
    // them.
    QStringList clashes;
    for (const auto& [title, make] : Dialogs()) {
        const std::unique_ptr<QWidget> dialog = make();
        clashes << Clashes(*dialog, title);
    }
    for (const ImportTarget target : {ImportTarget::Categories, ImportTarget::Units}) {
        const QString kind = target == ImportTarget::Categories ? "categories" : "units";
        // RunWithDialogs() runs the import command and passes the wizard it opens to the handler,
        // which must close it for the command to return.
        RunWithDialogs([&] { RunTextImportWizard(target, "Holders", textImport, nullptr); },
                       {WalkPages("Text import of " + kind, clashes)});
        RunWithDialogs([&] { RunDbImportWizard(target, "Holders", dbImport, nullptr); },
                       {WalkPages("Database import of " + kind, clashes)});
    }
    // The recorder has to end first, so that CMessageBox::Show() opens a real box whose buttons
    // can be examined.
    boxes.reset();
    RunWithDialogs(
        [] {
            CMessageBox::Show(nullptr, "?", QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        },
        {[&clashes](QWidget* box) {
            // The keys are read while the box is open. reject() then closes it, so that Show() can
            // return.
            clashes << Clashes(*box, "Message box");
            qobject_cast<QDialog*>(box)->reject();
        }});
    // Comparing the joined text makes a failure print every clash on its own line, with the
    // window, the key and the texts involved.
    EXPECT_EQ(clashes.join('\n').toStdString(), "");
}

// The suite runs once for each language, and the generator turns the parameter into the last part
// of the test name, such as ".../Serbian".
INSTANTIATE_TEST_SUITE_P(Languages, AccessKeysTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Serbian" : "English"; });
