/*
 * Runs the ID and name entry dialog modally and shows the small message box, checking what the
 * user would see in each. For CD_Entry, values set before exec() must appear in the edits, and a
 * handler reads or changes them while exec() blocks, then presses a button so that it returns.
 * CD_Info is not modal, so its test calls Create() and inspects it directly.
 */
#include "ui/registers/CD_Entry.h"
#include "ui/registers/CD_Info.h"

#include "support/gui/DialogAnswers.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/TestApplication.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class CD_EntryTest : public ::testing::Test {
protected:
    TestApplication app;
};

} // namespace

TEST_F(CD_EntryTest, OpensInTheIdWithItsFirstHundredCharactersSelected) {
    CD_Entry entry;
    entry.SetTitle("Edit Category");
    // 120 characters exceed the limit, so the selection shows where the text is cut: 100 remain.
    entry.SetID(QString(120, u'x'));
    entry.SetName("Ana");
    QString selected;
    bool focused = false;
    RunWithDialogs([&] { entry.exec(); }, {[&](QWidget* dialog) {
                       auto* id = dialog->findChildren<QLineEdit*>().value(0);
                       selected = id->selectedText();
                       focused = dialog->focusWidget() == id;
                       // The handler receives a plain QWidget, so the button is pressed through
                       // the captured entry.
                       PressButton(entry, QDialogButtonBox::AcceptRole);
                   }});
    EXPECT_EQ(entry.windowTitle(), "Edit Category");
    EXPECT_EQ(selected, QString(100, u'x'));
    EXPECT_TRUE(focused);
    EXPECT_EQ(entry.Name(), "Ana");
}

TEST_F(CD_EntryTest, ShownAgainItOffersTheLastInput) {
    CD_Entry entry;
    RunWithDialogs([&] { entry.exec(); }, {[&](QWidget* dialog) {
                       const auto edits = dialog->findChildren<QLineEdit*>();
                       edits[0]->setText("7");
                       edits[1]->setText(QString(300, u'n')); // no limit of its own
                       PressButton(entry, QDialogButtonBox::AcceptRole);
                   }});
    QString offered;
    // The same object is run again without setting anything, so the offered text can only come
    // from the first run. Rejecting it must leave the accepted name in place.
    RunWithDialogs([&] { entry.exec(); }, {[&](QWidget* dialog) {
                       offered = dialog->findChildren<QLineEdit*>()[0]->text();
                       PressButton(entry, QDialogButtonBox::RejectRole);
                   }});
    EXPECT_EQ(offered, "7");
    EXPECT_EQ(entry.Name(), QString(300, u'n'));
}

TEST(CD_Info, ShowsItsTextCentredWithoutCaption) {
    // A plain TEST has no fixture, so the application is made here, before the widget that needs
    // it.
    TestApplication app;
    CD_Info box;
    box.SetText("Reading...");
    box.Create();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(box.findChild<QLabel*>()->text(), "Reading...");
    // Centres are whole pixels, so an odd width or height may shift each axis by one: 1 + 1 gives
    // the 2 allowed below.
    const QPoint offCentre = box.frameGeometry().center() -
                             QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    box.SetText("Units: 3/10");
    EXPECT_EQ(box.findChild<QLabel*>()->text(), "Units: 3/10");
}
