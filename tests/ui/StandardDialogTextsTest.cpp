#include "ui/StandardDialogTexts.h"

#include "support/env/TestEnvironment.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "ui/CMessageBox.h"
#include "ui/FileDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The shipped Serbian library in force, as after a start in Serbian.
class StandardDialogTextsTest : public ::testing::Test {
protected:
    // Lists as one text, so that a failure reads as the dialog does.
    static std::string Joined(const QStringList& texts) { return texts.join(" | ").toStdString(); }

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
        for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            const auto* widget = dialog.findChild<QLabel*>(label);
            shown << (widget ? widget->text() : QStringLiteral("<no %1>").arg(label));
        }
        const auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
        return box ? shown + ButtonTexts(box->buttons()) : shown;
    }

    TestApplication m_app;
    TestEnvironment m_env;
    SerbianTexts m_serbian;
};

} // namespace

TEST_F(StandardDialogTextsTest, MessageBoxButtonsSpeakTheLanguageInUse) {
    const struct {
        QMessageBox::StandardButtons buttons;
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
                           ASSERT_NE(box, nullptr);
                           shown = ButtonTexts(box->buttons());
                           box->reject();
                       }});
        EXPECT_EQ(Joined(shown), Joined(c.texts));
    }
}

TEST_F(StandardDialogTextsTest, FileDialogLabelsSpeakTheLanguageInUse) {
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
        buttons.sort();
        EXPECT_EQ(Joined(shown), Joined(labels + buttons));
    }
}
