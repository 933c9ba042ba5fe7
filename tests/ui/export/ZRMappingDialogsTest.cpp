/*
 * Works two dialogs the way a user does: fill the fields, press a button, read the tree back, then
 * compare the database tables. The shared fixture owns a test database and a second connection,
 * which is handed to the dialog. Pressing OK must bring the edits into the tables and reject()
 * must leave the tables as they were. Where messages matter, the MessageBoxRecorder is created
 * before the dialog, so that a message shown while the dialog opens is recorded too.
 */
#include "ui/export/CD_ZRSettings.h"
#include "ui/export/CD_ZRTerminal.h"

#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Rows = TestDatabase::Rows;

// The two dialogs work on a connection of their own, so the test database's connection sees
// only what they committed.
class ZRMappingDialogsTest : public ::testing::Test {
protected:
    // Both terminals exist before a dialog is opened. They are inserted in the reverse of the
    // order in which the reader box must show them: Gate (0002) comes first there although it is
    // added last.
    ZRMappingDialogsTest() {
        for (const auto& [id, name] : {std::pair{"01A3", "Warehouse"}, {"0002", "Gate"}})
            db.Execute("execute procedure sp_add_term( ?, ? ) ", {id, name});
        connection->Connect();
    }

    // Flattens the tree to one string per top-level row, in shown order, with the cells joined by
    // '|'. An empty list gives an empty QStringList.
    static QStringList Listed(QWidget& dialog) {
        const auto* list = dialog.findChild<QTreeWidget*>();
        QStringList rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column)
                cells << list->topLevelItem(row)->text(column);
            rows << cells.join('|');
        }
        return rows;
    }
    // The row counts in shown order. A row past the end makes topLevelItem() return null, which
    // clears the selection instead of failing the test.
    static void Select(QWidget& dialog, int row) {
        auto* list = dialog.findChild<QTreeWidget*>();
        list->setCurrentItem(list->topLevelItem(row));
    }
    // Compares the whole label, including the '&' of the shortcut, so "&Add" and "Add" are
    // different buttons. When nothing matches, the failure is recorded but the test runs on, so a
    // caller that uses the result directly must name a button that exists.
    static QPushButton* Button(QWidget& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    static void Click(QWidget& dialog, const QString& text) {
        if (QPushButton* button = Button(dialog, text))
            button->click();
    }

    // The fixed sort order makes the comparison independent of the order in which the rows were
    // stored.
    Rows Actions() { return db.Query("select * from tbl_zr_act order by dt_from, button_id"); }
    Rows Terminals() { return db.Query("select * from tbl_term_zr order by term_id"); }

    // The order of these members matters: the application is built first and destroyed last, and
    // the connection needs the path of a database that already exists.
    TestApplication app;
    TestDatabase db;
    DatabasePtr connection = CDatabase::Make(db.Path());
};

class ZRSettingsDialogTest : public ZRMappingDialogsTest {
protected:
    // show() returns at once, unlike exec(), so the test goes on working the open dialog. The
    // caller owns it and may still read it after OK or Cancel.
    std::unique_ptr<CD_ZRSettings> Open() {
        auto dialog = std::make_unique<CD_ZRSettings>(connection);
        dialog->show();
        return dialog;
    }
    // Types the action into the fields and presses Add.
    static void Add(CD_ZRSettings& dialog, const QString& mediaId, const QString& name,
                    int code = 3, const QDateTime& validFrom = {}) {
        // The edits are told apart by their position among the dialog's children: first the media
        // ID, then the name. Putting another QLineEdit before them would shift both.
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        fields.at(0)->setText(mediaId);
        fields.at(1)->setText(name);
        // The index can stand for the code because the box lists the codes from 0: 15 entries, the
        // last one at index 14 reading "14".
        dialog.findChild<QComboBox*>()->setCurrentIndex(code);
        // The default QDateTime is invalid, so a call without a moment leaves the date and time
        // the dialog already shows.
        if (validFrom.isValid()) {
            dialog.findChild<QDateEdit*>()->setDate(validFrom.date());
            for (QTimeEdit* time : dialog.findChildren<QTimeEdit*>())
                if (!qobject_cast<QDateEdit*>(time))
                    time->setTime(validFrom.time());
        }
        Click(dialog, "&Add");
    }
};

const QDateTime Morning(QDate(2024, 1, 31), QTime(7, 0));

TEST_F(ZRSettingsDialogTest, AddCompletesTheShortIdAndListsTheAction) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "ZentraReports settings");
    EXPECT_EQ(dialog->findChild<QComboBox*>()->count(), 15);
    EXPECT_EQ(dialog->findChild<QComboBox*>()->itemText(14), "14");

    // The eight digits are completed to sixteen by putting 4E0000 before them and 01 after them:
    // 12345678 becomes 4E00001234567801.
    Add(*dialog, "12345678", "Break", 3, Morning);
    EXPECT_EQ(Listed(*dialog), QStringList{"2024-01-31 07:00:00|4E00001234567801|3|Break"});
    // The fields are emptied for the next one; the code and the moment stay.
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().at(0)->text(), "");
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().at(1)->text(), "");
    EXPECT_EQ(dialog->findChild<QComboBox*>()->currentIndex(), 3);
    EXPECT_TRUE(boxes.Take().empty());

    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(Actions(), (Rows{{"2024-01-31 07:00:00", "4E00001234567801", "3", "Break"}}));
}

TEST_F(ZRSettingsDialogTest, APastedNameKeepsWhatItsColumnHoldsAndIsStored) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    QLineEdit* name = dialog->findChildren<QLineEdit*>().at(1);
    // 300 characters go in and 255 must arrive in the table. The letter takes two bytes in UTF-8,
    // so the limit has to count characters: 255 of them are 510 bytes.
    QApplication::clipboard()->setText(QString(300, u'\u0161'));
    name->paste();
    Add(*dialog, "12345678", name->text(), 3, Morning);
    EXPECT_TRUE(boxes.Take().empty());
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(Actions(), (Rows{{"2024-01-31 07:00:00", "4E00001234567801", "3",
                                QString(255, u'\u0161').toStdString()}}));
}

TEST_F(ZRSettingsDialogTest, AnIncompleteOrWrongEntryAddsNothing) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Add(*dialog, "12345678", ""); // no name: nothing at all
    Add(*dialog, "", "Break");
    EXPECT_TRUE(boxes.Take().empty());
    Add(*dialog, "1234567", "Break"); // neither 8 nor 16 digits: the field is selected
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().at(0)->selectedText(), "1234567");
    // Sixteen digits pass the length check, but this ID differs in its second digit from the valid
    // 4E00001234567801, so the check of the digits themselves refuses it, this time with a
    // message.
    Add(*dialog, "4F00001234567801", "Break");
    const auto messages = boxes.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "CRC Error");
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Listed(*dialog), QStringList());
}

TEST_F(ZRSettingsDialogTest, RemoveTakesTheSelectedActionAndCancelUndoesEverything) {
    // The procedure takes the ID before the moment, while the rows read back from the table begin
    // with the moment.
    db.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
               {"0123456789ABCDEF", "2024-01-01 00:00:00", "14", "Lunch"});
    const Rows before = Actions();
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Click(*dialog, "&Remove"); // nothing selected
    EXPECT_EQ(Listed(*dialog).size(), 1);
    Add(*dialog, "12345678", "Break", 3, Morning);
    // Row 0 is the stored Lunch action of 1 January, ahead of the Break of 31 January just added.
    // Removing it means the dialog holds both an added and a removed row when it is rejected.
    Select(*dialog, 0);
    Click(*dialog, "&Remove");
    EXPECT_EQ(Listed(*dialog), QStringList{"2024-01-31 07:00:00|4E00001234567801|3|Break"});
    dialog->reject();
    EXPECT_EQ(Actions(), before);
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(ZRSettingsDialogTest, ADialogThatCouldNotOpenItsTransactionOffersOnlyCancel) {
    // Closing the connection before the dialog is built makes the start of its transaction fail.
    // One critical message must report this, and of the four buttons only Cancel stays usable.
    connection->Disconnect();
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    const auto messages = boxes.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(Button(*dialog, "&Add")->isEnabled());
    EXPECT_FALSE(Button(*dialog, "&Remove")->isEnabled());
    EXPECT_FALSE(Button(*dialog, "OK")->isEnabled());
    EXPECT_TRUE(Button(*dialog, "Cancel")->isEnabled());
}

TEST_F(ZRSettingsDialogTest, TheTabKeyGoesRowByRowAndTheListShowsItsTextsWhole) {
    db.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
               {"0123456789ABCDEF", "2028-09-28 23:58:58", "14", "Lunch"});
    const auto dialog = Open();
    // TabOrder names a field by its class and a button by its label.
    EXPECT_EQ(TabOrder(*dialog),
              (QStringList{"CHexEdit", "QDateEdit", "QTimeEdit", "QLineEdit", "QComboBox", "&Add",
                           "&Remove", "QTreeWidget", "OK", "Cancel"}));
    const auto& list = *dialog->findChild<QTreeWidget*>();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    for (int column = 0; column < list.columnCount(); ++column) {
        const QString text = list.topLevelItem(0)->text(column);
        // The column must be strictly wider than the text, since the margins of a cell take up
        // part of its width.
        EXPECT_LT(list.fontMetrics().horizontalAdvance(text), list.columnWidth(column))
            << text.toStdString();
    }
}

class ZRTerminalDialogTest : public ZRMappingDialogsTest {
protected:
    std::unique_ptr<CD_ZRTerminal> Open() {
        auto dialog = std::make_unique<CD_ZRTerminal>(connection, "Readers");
        dialog->show();
        return dialog;
    }
    // The reader is an index into the box, not a terminal ID: 0 is Gate (0002) and 1 is Warehouse
    // (01A3).
    static void Add(CD_ZRTerminal& dialog, int reader, const QString& number) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(reader);
        dialog.findChild<QLineEdit*>()->setText(number);
        Click(dialog, "Add");
    }
};

TEST_F(ZRTerminalDialogTest, NumbersFromZeroTo65535AreGivenToTheChosenReader) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "ZentraReports Readers");
    auto* readers = dialog->findChild<QComboBox*>();
    ASSERT_EQ(readers->count(), 2);
    EXPECT_EQ(readers->itemText(0), "Gate");
    EXPECT_EQ(readers->currentIndex(), 0);

    // Both ends of the range are accepted. The higher terminal is added first, yet 0002 is listed
    // first, so the list does not follow the order of adding.
    Add(*dialog, 1, "65535");
    Add(*dialog, 0, "0");
    EXPECT_EQ(Listed(*dialog), (QStringList{"0002|Gate|0", "01A3|Warehouse|65535"}));
    EXPECT_TRUE(boxes.Take().empty());

    // One above the limit, an empty field, and a number too large for a 32-bit integer: each must
    // give exactly one message and leave the 0 already given to Gate in place.
    for (const char* refused : {"65536", "", "99999999999"}) {
        SCOPED_TRACE(refused);
        Add(*dialog, 0, refused);
        const auto messages = boxes.Take();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith("Please enter an integer"))
            << messages[0].text.toStdString();
    }
    EXPECT_EQ(Listed(*dialog), (QStringList{"0002|Gate|0", "01A3|Warehouse|65535"}));

    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(Terminals(), (Rows{{"0002", "0"}, {"01A3", "65535"}}));
}

TEST_F(ZRTerminalDialogTest, TheTabKeyGoesFromTheFieldsToTheButtonsAndHeadingsShowWhole) {
    const auto dialog = Open();
    EXPECT_EQ(TabOrder(*dialog), (QStringList{"QComboBox", "QLineEdit", "Add", "Remove",
                                              "QTreeWidget", "OK", "Cancel"}));
    const auto& list = *dialog->findChild<QTreeWidget*>();
    // Equal width is enough here, unlike for cell texts, because the size hint of a header section
    // already includes its margins.
    for (int column = 0; column < list.columnCount(); ++column)
        EXPECT_LE(list.header()->sectionSizeHint(column), list.columnWidth(column)) << column;
}

TEST_F(ZRTerminalDialogTest, CancelAfterAddsAndRemovesLeavesTheNumbersAsTheyWere) {
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"01A3", "7"});
    const Rows before = Terminals();
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Add(*dialog, 0, "12");
    // Gate's new number is listed first, so row 1 is the stored 01A3 with its 7. The cancelled
    // dialog thus has both an addition and a removal to give up.
    Select(*dialog, 1);
    Click(*dialog, "Remove");
    EXPECT_EQ(Listed(*dialog), QStringList{"0002|Gate|12"});
    dialog->reject();
    EXPECT_EQ(Terminals(), before);
    EXPECT_TRUE(boxes.Take().empty());
}

} // namespace
