/*
 * Fills and operates the view settings, serial port and status dialogs and the database error box,
 * and checks what they show and give back. The base fixture supplies the environment and the
 * application. One fixture derived from it points the COM numbers of the settings at fake readers
 * before a dialog is made, the other puts a named reader into a test database and prepares the
 * status texts. Error boxes are caught by a MessageBoxRecorder, which has to exist before the call
 * that raises them.
 */
#include "ui/CD_Settings.h"
#include "ui/CD_Status.h"
#include "ui/CD_ViewSettings.h"
#include "ui/ShowDatabaseError.h"

#include "platform/serial/CSerialPort.h"
#include "platform/settings/SettingsFile.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/reader/CFakeReader.h"
#include "terminal/StatusTexts.h"

#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TerminalDialogsTest : public ::testing::Test {
protected:
    // Made before the application and destroyed after it, so the application lives wholly inside
    // the test's environment.
    TestEnvironment env;
    TestApplication app;
};

TEST_F(TerminalDialogsTest, ViewSettingsTakesAndGivesTheLimitAsEntered) {
    CD_ViewSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), "View settings");
    EXPECT_EQ(dialog.MaxItems(), 0);
    dialog.SetMaxItems(250);
    auto* edit = dialog.findChild<QSpinBox*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->value(), 250);
    // A spin box clamps to its range, so this also checks that the range reaches below zero;
    // otherwise -3 would not come back.
    edit->setValue(-3);
    EXPECT_EQ(dialog.MaxItems(), -3);
}

TEST_F(TerminalDialogsTest, DatabaseErrorBoxShowsTheEngineText) {
    MessageBoxRecorder boxes;
    ShowDatabaseError(QStringLiteral("lock conflict on no wait transaction"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Database error:\n\nlock conflict on no wait transaction");
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
}

class SerialPortDialogTest : public TerminalDialogsTest {
protected:
    // COM1 and COM3 are fake readers; every other number names a device that is not there.
    SerialPortDialogTest() {
        SettingsFile settings;
        // All twenty numbers are first pointed at paths that do not exist, so that no real port of
        // the machine gets into the list. The entries for COM1 and COM3 are then overwritten,
        // which is why those writes come last.
        for (int port = 1; port <= 20; ++port)
            settings.WriteString("Ports", QStringLiteral("COM%1").arg(port),
                                 env.root() + QStringLiteral("/no-such-tty%1").arg(port));
        settings.WriteString("Ports", "COM1", QString::fromStdString(com1.DevicePath()));
        settings.WriteString("Ports", "COM3", QString::fromStdString(com3.DevicePath()));
        settings.Sync();
    }
    static QStringList Items(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    // The index follows the order of the dialog's child widgets: 0 port, 1 speed, 2 data bits, 3
    // stop bits, 4 parity. Inserting a combo box into the dialog shifts the later ones.
    QComboBox* List(CD_Settings& dialog, int index) {
        return dialog.findChildren<QComboBox*>()[index];
    }

    CFakeReader com1;
    CFakeReader com3;
};

TEST_F(SerialPortDialogTest, OffersThePortsThatOpenAndEveryLineSetting) {
    CD_Settings dialog;
    // The last two numbers are positions in their lists, not values: stop bits 2 selects the third
    // entry, "2", and parity 1 the second, "Odd".
    dialog.SetPortSettings({3, 4800, 7, 2, 1});
    QComboBox* port = List(dialog, 0);
    EXPECT_EQ(Items(port), QStringList({"COM 01", "COM 03"}));
    EXPECT_EQ(port->currentText(), "COM 03");
    EXPECT_EQ(Items(List(dialog, 1)), QStringList({"1200", "2400", "4800", "9600"}));
    EXPECT_EQ(List(dialog, 1)->currentText(), "4800");
    EXPECT_EQ(Items(List(dialog, 2)), QStringList({"7", "8"}));
    EXPECT_EQ(Items(List(dialog, 3)), QStringList({"1", "1.5", "2"}));
    EXPECT_EQ(List(dialog, 3)->currentText(), "2");
    EXPECT_EQ(Items(List(dialog, 4)), QStringList({"None", "Odd", "Even", "Mark", "Space"}));
    EXPECT_EQ(List(dialog, 4)->currentText(), "Odd");

    List(dialog, 3)->setCurrentText("1.5");
    List(dialog, 4)->setCurrentText("Space");
    List(dialog, 0)->setCurrentText("COM 01");
    PressButton(dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // "1.5" comes back as 1 and "Space" as 4, their list positions; the speed and data bits were
    // not touched and stay as set.
    EXPECT_EQ(dialog.GetPortSettings(), (PortSettings{1, 4800, 7, 1, 4}));
}

TEST_F(SerialPortDialogTest, APortInUseIsLeftOutAndAnUnlistedValueStays) {
    // Keeps the device of COM3 open until the test ends, so the dialog cannot open it and offers
    // only COM 01.
    CSerialPort inUse;
    ASSERT_EQ(inUse.Open(com3.DevicePath(), 9600, 8, 0, 0), CSerialPort::OpenOk);
    CD_Settings dialog;
    // Neither port 2 nor speed 19200 is in its list, so nothing is selected there. Pressing OK
    // must then return the values that were set and not fall back to a list entry.
    dialog.SetPortSettings({2, 19200, 8, 0, 0});
    EXPECT_EQ(Items(List(dialog, 0)), QStringList({"COM 01"}));
    EXPECT_EQ(List(dialog, 0)->currentIndex(), -1);
    EXPECT_EQ(List(dialog, 1)->currentIndex(), -1);
    PressButton(dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(dialog.GetPortSettings(), (PortSettings{2, 19200, 8, 0, 0}));
}

class StatusDialogTest : public TerminalDialogsTest {
protected:
    StatusDialogTest() {
        // The "2001" here equals the term_id of the row inserted below, which is what lets the
        // dialog find the name Hall A.
        texts = {"12.05.2024.", "07:03:09", "0042", "01234", "V12", "8193 (0x2001)", "2001"};
        database.Execute("insert into tbl_term (term_id, term_name) values (?, ?)",
                         {"2001", "Hall A"});
    }
    QString NameLine(const DatabasePtr& db) {
        CD_Status dialog(db, "Reader");
        dialog.SetTexts(texts);
        // The name line is filled when the dialog is shown, so it has to be read after this call.
        dialog.show();
        return dialog.Text(1096);
    }

    TestDatabase database;
    StatusTexts texts;
};

TEST_F(StatusDialogTest, ShowsTheStatusAndTheRegisteredName) {
    CD_Status dialog(database.Database(), "Reader");
    dialog.SetTexts(texts);
    EXPECT_EQ(dialog.windowTitle(), "Status");
    EXPECT_EQ(dialog.Text(1002), "12.05.2024.");
    EXPECT_EQ(dialog.Text(1003), "07:03:09");
    EXPECT_EQ(dialog.Text(1006), "0042");
    EXPECT_EQ(dialog.Text(1007), "01234");
    EXPECT_EQ(dialog.Text(1008), "V12");
    EXPECT_EQ(dialog.Text(1009), "8193 (0x2001)");
    // Still empty, because the name is looked up on showing and not when the texts are set.
    EXPECT_EQ(dialog.Text(1096), "");
    dialog.show();
    EXPECT_EQ(dialog.Text(1096), "Name:\t  Hall A");
}

TEST_F(StatusDialogTest, AnUnknownReaderIsSaidToBeMissing) {
    // No row has this id, so the lookup succeeds but finds nothing; that gives a message in the
    // name line and not an error box.
    texts.terminalId = QStringLiteral("01A3");
    EXPECT_EQ(NameLine(database.Database()), "Reader is not in the database.");
}

TEST_F(StatusDialogTest, ADatabaseErrorIsShownAndLeavesTheNameEmpty) {
    MessageBoxRecorder boxes;
    const DatabasePtr db = database.Database();
    // Disconnected before the dialog is shown, so the lookup itself fails. The error goes to a box
    // and the name line stays empty instead of claiming that the reader is missing.
    db->Disconnect();
    EXPECT_EQ(NameLine(db), "");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Database error:\n\n"));
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
}

} // namespace
