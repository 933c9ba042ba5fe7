/*
 * Drives the register commands of the main frame by number, with a fake reader behind the port,
 * and checks what reaches the log and the database. The fixture's constructor stores the port
 * setting and makes the database before the program starts. Each test then starts at the reader,
 * installs a dialog handler, triggers a command, and queries the tables after Finish has ended the
 * run.
 */
#include "support/brisel/BriselAppFixture.h"

#include "app/C_BriselDoc.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "ui/CD_ReadMediaID.h"
#include "ui/CHexEdit.h"
#include "ui/CMainFrame.h"
#include "ui/registers/CD_Entry.h"
#include "ui/registers/CD_Holders.h"
#include "ui/registers/CD_Terminals.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Rows = TestDatabase::Rows;

// The text must match exactly, mnemonic sign included: "&Add" and "Add" are two different buttons
// here. The first match is clicked; a missing button fails the test instead of passing unnoticed.
void Click(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button->click();
    FAIL() << "no button " << text.toStdString();
}

class RegisterCommandsTest : public BriselAppFixture {
protected:
    RegisterCommandsTest() {
        // The member reader is constructed before this body runs, so its device path exists and
        // can stand in the settings as COM1 when the program reads them.
        WriteSetting("Ports", "COM1", QString::fromStdString(reader.DevicePath()));
        PrepareReturningUser();
        MakeDatabase();
    }

    void StartAtReader() {
        ASSERT_TRUE(Start());
        m_app->Document()->Terminal().Protocol.SetTiming(FastTiming());
    }

    // A log that cannot be opened gives empty bytes, so a check for a line then fails as if the
    // line were absent.
    QByteArray Log() {
        QFile file(m_app->Document()->Log().Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CFakeReader reader;
};

} // namespace

TEST_F(RegisterCommandsTest, TheReaderOnTheLineIsRegisteredFromTheDatabaseMenu) {
    StartAtReader();
    bool shown = false;
    // The handler has to be in place before Trigger, because the dialog is answered while the
    // command is still running.
    AnswerDialogs([&](QDialog& dialog) {
        shown = qobject_cast<CD_Terminals*>(&dialog) != nullptr;
        dialog.findChildren<QLineEdit*>().at(1)->setText("Hall");
        Click(dialog, "R&efresh");
        Click(dialog, "&Add");
        ClickOk(dialog);
    });
    Frame().Trigger(32790);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Frame().GetReaderState(), ReaderState::Idle);
    EXPECT_EQ(m_app->Document()->Terminal().PortBusy, 0);
    Finish();
    EXPECT_EQ(m_database->Query("select term_id, term_name from tbl_term"),
              (Rows{{"01A3", "Hall"}}));
}

TEST_F(RegisterCommandsTest, AMediumReadFromTheReaderIsAssignedToANewCategory) {
    StartAtReader();
    CFakeReader::Record touched;
    const std::uint8_t rom[8] = {0x01, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x4E};
    std::copy(std::begin(rom), std::end(rom), touched.rom);
    // The dialogs nest: the categories dialog's "&Add" brings up the entry and its "Read" the
    // medium dialog, so this handler is entered again before the outer Click returns. An
    // unexpected dialog is rejected, so that it cannot keep the test waiting.
    AnswerDialogs([&](QDialog& dialog) {
        if (qobject_cast<CD_Entry*>(&dialog)) {
            const auto edits = dialog.findChildren<QLineEdit*>();
            edits[0]->setText("7");
            edits[1]->setText("Ana");
            ClickOk(dialog);
        } else if (qobject_cast<CD_ReadMediaID*>(&dialog)) {
            // Touched once the reader's buffer was found empty and Cancel is offered.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return dialog.findChild<QPushButton*>()->isVisible(); }, 5000));
            reader.AddRecord(touched);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
        } else if (qobject_cast<CD_Holders*>(&dialog)) {
            EXPECT_EQ(dialog.windowTitle(), "Categories");
            Click(dialog, "&Add");
            Click(dialog, "Read");
            // The bytes appear last to first: 01 78 56 34 12 00 00 4E gives 4E00001234567801.
            EXPECT_EQ(dialog.findChild<CHexEdit*>()->text(), "4E00001234567801");
            Click(dialog, "Add");
            ClickOk(dialog);
        } else {
            ADD_FAILURE() << dialog.metaObject()->className();
            dialog.reject();
        }
    });
    Frame().Trigger(32788);
    EXPECT_EQ(m_app->Document()->Terminal().PortBusy, 0);
    // Read before Finish, so the lines must be in the file while the program still runs.
    const QByteArray log = Log();
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    for (const QByteArray& line :
         {QByteArray("CATEGORIES\r\n"), QByteArray("CATEGORY ADD ID=7 NAME=Ana\r\n"),
          "CATEGORY IBUTTON ADD ID=7 NAME=Ana MEDIAID=4E00001234567801 DATETIME=" + today +
              " 00:00:00\r\n",
          QByteArray("CATEGORIES OK\r\n")})
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
    Finish();
    EXPECT_EQ(m_database->Query("select category_id, button_id, dt_from from tbl_category_ibutton"),
              (Rows{{"7", "4E00001234567801", today.toStdString() + " 00:00:00"}}));
}
