/*
 * Brings up message, file, print and page setup dialogs and a line edit's context menu with the
 * Serbian texts in force and compares the words on them with the expected Serbian ones.
 * RunWithDialogs runs code that opens a modal dialog and hands the dialog to a step, which copies
 * its texts out and rejects it, so the comparisons come after it has closed. ShownTexts gathers
 * texts by widget type, and EnglishLeft picks from such a list those that the Qt translation file
 * has other words for. That file is parsed once per run.
 */
#include "support/env/TestEnvironment.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "ui/CMessageBox.h"
#include "ui/FileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

// The shipped Serbian library and its Qt translation in force, as after a start in Serbian.
class StandardDialogTextsTest : public ::testing::Test {
protected:
    // Lists as one text, so that a failure reads as the dialog does.
    static std::string Joined(const QStringList& texts) { return texts.join(" | ").toStdString(); }

    // Sorted, because a button box arranges its buttons by platform style; lists compared with
    // this result have to be in the same order.
    static QStringList ButtonTexts(const QList<QAbstractButton*>& buttons) {
        QStringList texts;
        for (const QAbstractButton* button : buttons)
            texts << button->text();
        texts.sort();
        return texts;
    }

    // What the file dialog shows, its labels and then its buttons.
    static QStringList Shown(QFileDialog& dialog) {
        QStringList shown;
        // The object names are those of Qt's own widget-based dialog. A label that is not found
        // yields "<no lookInLabel>" or the like, so the comparison fails with a readable text
        // instead of a null access.
        for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            const auto* widget = dialog.findChild<QLabel*>(label);
            shown << (widget ? widget->text() : QStringLiteral("<no %1>").arg(label));
        }
        const auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
        return box ? shown + ButtonTexts(box->buttons()) : shown;
    }

    // Declaration order matters: the application exists before the Serbian texts are put in force,
    // and they are destroyed before it.
    TestApplication m_app;
    TestEnvironment m_env;
    SerbianTexts m_serbian;
};

// Every text a window shows: its title, labels, buttons, group titles, chosen combo entries,
// tabs and column headings.
QStringList ShownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Asks whether the widget would show along with the window, so pages and panels that are
        // folded away are left out even though they are children.
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (const auto* combo = qobject_cast<QComboBox*>(widget))
            texts << combo->currentText();
        else if (const auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab);
        else if (const auto* header = qobject_cast<QHeaderView*>(widget))
            for (int section = 0; section < header->count(); ++section)
                if (!header->isSectionHidden(section))
                    texts << header->model()->headerData(section, header->orientation()).toString();
    }
    // Drops the empty texts, such as those of buttons with only an icon; a null QString compares
    // equal to an empty one.
    texts.removeAll(QString());
    return texts;
}

// The English texts of Qt's that the Serbian translation gives other words.
const std::map<QString, QString>& TranslatedEnglish() {
    // Filled on the first call and kept for the rest of the run, so a failure to open or parse the
    // file is reported only in the test that calls first.
    static const std::map<QString, QString> english = [] {
        std::map<QString, QString> texts;
        QFile file(BRISEL_SOURCE_DIR "/lang/SrpskiQt.ts");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        // Each source text is held until the translation element after it is reached.
        // readElementText leaves the reader on the closing tag, so the loop simply reads on from
        // there.
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"translation") {
                const QString translation = xml.readElementText();
                // Words that are the same in both languages stay out, or a correct Serbian text
                // would count as English. When a source text recurs, emplace keeps its first
                // translation.
                if (translation != source)
                    texts.emplace(source, translation);
            }
        }
        // The loop ends both at the end of the document and on a parse error; this tells the two
        // apart, so a broken file cannot pass as a short list.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return texts;
    }();
    return english;
}

// Those of the shown texts that are still Qt's English.
QStringList EnglishLeft(const QStringList& shown) {
    // Only a whole, exact match counts, mnemonic included: "&Open" and "Open" are different keys.
    QStringList left;
    for (const QString& text : shown)
        if (TranslatedEnglish().count(text))
            left << text;
    return left;
}

// The window that comes up when the work runs, as shown after the user's step.
QStringList ShownBy(const std::function<void()>& work, const std::function<void(QWidget&)>& step) {
    QStringList shown;
    RunWithDialogs(work, {[&shown, &step](QWidget* modal) {
                       // The step runs before the texts are read, so whatever it unfolds is in the
                       // list.
                       step(*modal);
                       shown = ShownTexts(*modal);
                       // Ends the exec() inside the work, which can then return; rejecting also
                       // means that nothing is printed or changed.
                       qobject_cast<QDialog*>(modal)->reject();
                   }});
    return shown;
}

} // namespace

TEST_F(StandardDialogTextsTest, MessageBoxButtonsSpeakTheLanguageInUse) {
    const struct {
        QMessageBox::StandardButtons buttons;
        // Written in the order ButtonTexts sorts them: "&" comes before the letters, so "&Da" and
        // "&Ne" stand ahead of "Otkaži".
        QStringList texts;
    } cases[] = {
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         {"&Da", "&Ne", QString::fromUtf8("Otkaži")}},
        {QMessageBox::Ok, {"OK"}},
    };
    for (const auto& c : cases) {
        QStringList shown;
        RunWithDialogs([&c] { CMessageBox::Show(nullptr, "?", QMessageBox::Question, c.buttons); },
                       {[&shown](QWidget* modal) {
                           auto* box = qobject_cast<QMessageBox*>(modal);
                           // Returns from this lambda alone; shown then stays empty and the
                           // comparison after the dialog fails as well.
                           ASSERT_NE(box, nullptr);
                           shown = ButtonTexts(box->buttons());
                           box->reject();
                       }});
        EXPECT_EQ(Joined(shown), Joined(c.texts));
    }
}

TEST_F(StandardDialogTextsTest, FileDialogLabelsSpeakTheLanguageInUse) {
    // In the order in which Shown looks the labels up; unlike the buttons they are not sorted.
    const QStringList labels = {QString::fromUtf8("Traži u:"), "&Ime datoteke:", "Vrsta datoteka:"};
    const struct {
        FileChoice::Kind kind;
        QString accept;
    } cases[] = {
        {FileChoice::Kind::Open, "&Otvori"},
        {FileChoice::Kind::Save, QString::fromUtf8("&Sačuvaj")},
    };
    for (const auto& c : cases) {
        FileChoice choice;
        choice.kind = c.kind;
        choice.filters = {"Brisel Reg (*.txt)"};
        QStringList shown;
        RunWithDialogs([&choice] { RunFileDialog(choice, nullptr); }, {[&shown](QWidget* modal) {
                           auto* dialog = qobject_cast<QFileDialog*>(modal);
                           ASSERT_NE(dialog, nullptr);
                           shown = Shown(*dialog);
                           dialog->reject();
                       }});
        QStringList buttons = {c.accept, QString::fromUtf8("Otkaži")};
        // Matches the sorting in ButtonTexts, so that the expected list lines up whatever the
        // accept button is called.
        buttons.sort();
        EXPECT_EQ(Joined(shown), Joined(labels + buttons));
    }
}

// The title, the columns of the detail view and the side bar too; nothing shown stays English.
TEST_F(StandardDialogTextsTest, FileDialogsShowNoEnglishOfQts) {
    const struct {
        FileChoice::Kind kind;
        // Holds just the title, which depends on the kind of dialog; the column headings common to
        // both kinds are added in the check below.
        QStringList texts;
    } cases[] = {
        {FileChoice::Kind::Open, {"Otvori"}},
        {FileChoice::Kind::Save, {QString::fromUtf8("Sačuvaj kao")}},
    };
    for (const auto& c : cases) {
        FileChoice choice;
        choice.kind = c.kind;
        choice.filters = {"Brisel Reg (*.txt)"};
        QStringList shown;
        // The side bar's entries are items of a model and not widgets, so ShownTexts does not see
        // them and they are read row by row.
        QStringList side;
        RunWithDialogs([&choice] { RunFileDialog(choice, nullptr); },
                       {[&shown, &side](QWidget* modal) {
                           auto* dialog = qobject_cast<QFileDialog*>(modal);
                           ASSERT_NE(dialog, nullptr);
                           // The detail view, as the user switches to it.
                           dialog->setViewMode(QFileDialog::Detail);
                           // Read only after the switch, since the column headings are taken from
                           // a header that is visible.
                           shown = ShownTexts(*dialog);
                           // Looked up through the public base class and the object name, as the
                           // side bar's own class is private to Qt.
                           const auto* sidebar = dialog->findChild<QAbstractItemView*>("sidebar");
                           ASSERT_NE(sidebar, nullptr);
                           for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                               side << sidebar->model()->index(row, 0).data().toString();
                           dialog->reject();
                       }});
        for (const QString& text :
             c.texts + QStringList{"Naziv", QString::fromUtf8("Veličina"), "Vrsta", "Izmenjeno"})
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << Joined(shown);
        EXPECT_TRUE(side.contains(QString::fromUtf8("Računar"))) << Joined(side);
        // Compared as joined text, so that a failure lists the words that stayed English.
        EXPECT_EQ(Joined(EnglishLeft(shown + side)), "");
    }
}

TEST_F(StandardDialogTextsTest, PrintAndPageSetupDialogsShowNoEnglishOfQts) {
    QPrinter printer;
    // Each case opens its dialog, lets the step act and then names texts that must appear. The
    // print dialog's step unfolds its options first, as texts in the folded part would not be
    // gathered; page setup needs no step.
    const struct {
        const char* dialog;
        std::function<void()> run;
        std::function<void(QWidget&)> step;
        QStringList texts;
    } cases[] = {
        {"print",
         [&printer] { QPrintDialog(&printer).exec(); },
         [](QWidget& dialog) { ClickButton(dialog, "&Opcije >>"); },
         {QString::fromUtf8("Štampanje"), QString::fromUtf8("Štampač"),
          "&Naziv:", QString::fromUtf8("Opseg štampe"), "Primeraka:", QString::fromUtf8("&Štampaj"),
          QString::fromUtf8("Otkaži")}},
        {"page setup",
         [&printer] { QPageSetupDialog(&printer).exec(); },
         [](QWidget&) {},
         {"Papir", QString::fromUtf8("Veličina stranice:"), QString::fromUtf8("Položaj"),
          "Uspravno", QString::fromUtf8("Položeno"), "Margine", "OK", QString::fromUtf8("Otkaži")}},
    };
    for (const auto& c : cases) {
        // Adds the dialog's name to the failures of this round, which both cases would otherwise
        // report from the same lines.
        SCOPED_TRACE(c.dialog);
        const QStringList shown = ShownBy(c.run, c.step);
        for (const QString& text : c.texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << Joined(shown);
        EXPECT_EQ(Joined(EnglishLeft(shown)), "");
    }
}

TEST_F(StandardDialogTextsTest, AnEditFieldsMenuSpeaksTheLanguageInUse) {
    QLineEdit edit("text");
    // createStandardContextMenu hands the menu over to its caller, which has to delete it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // Separators carry no text of interest, and what follows a tab is the shortcut:
    // "&Kopiraj\tCtrl+C" is compared as "&Kopiraj".
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text().section('\t', 0, 0);
    EXPECT_EQ(Joined(shown), Joined({"&Opozovi", "&Ponovi", "Ise&ci", "&Kopiraj", "&Nalepi",
                                     QString::fromUtf8("Obriši"), "Izaberi sve"}));
}
