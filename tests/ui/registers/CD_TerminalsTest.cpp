/*
 * Drives a dialog that lists readers from a database, fetches a serial number from a device and
 * adds or removes rows. The fixture points a terminal link at a fake reader and puts one row,
 * "Door" with serial number "0B00", into a test database. Tests open the dialog, act through its
 * widgets, and compare the list with the recorded message boxes, the reporter's events or the rows
 * in tbl_term. The list shows edits at once, while the table changes only when the dialog is
 * accepted, so the tests that look at storage press OK or Cancel first.
 */
#include "ui/registers/CD_Terminals.h"

#include "support/core/CRecordingReporter.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "terminal/CTerminalLink.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using Rows = TestDatabase::Rows;

namespace {

class CD_TerminalsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the lock and the fake reader exist before this
    // body uses the link.
    CD_TerminalsTest() : link(portLock, {}) {
        link.Protocol.SetTiming(FastTiming());
        const std::string device = reader.DevicePath();
        // The resolver ignores the port number and gives the fake reader's path for every port. It
        // holds its own copy of the path.
        link.Protocol.SetPortResolver([device](int) { return device; });
        db.Execute("execute procedure sp_add_term( ?, ? )", {"0B00", "Door"});
        connection->Connect();
    }

    std::unique_ptr<CD_Terminals> Open(const DatabasePtr& database) {
        auto dialog = std::make_unique<CD_Terminals>(database, link, reporter, "Gates", "Gate");
        dialog->show();
        return dialog;
    }
    std::unique_ptr<CD_Terminals> Open() { return Open(connection); }
    // Gives a second database its own connection, already open, for tests that must not use the
    // fixture's rows.
    static DatabasePtr Connected(TestDatabase& database) {
        DatabasePtr other = CDatabase::Make(database.Path());
        other->Connect();
        return other;
    }
    // The two edits are told apart by their order among the dialog's children: 0 is the serial
    // number, 1 the name. Another line edit created before them would shift both helpers.
    static QLineEdit& Serial(CD_Terminals& dialog) {
        return *dialog.findChildren<QLineEdit*>().at(0);
    }
    static QLineEdit& Name(CD_Terminals& dialog) {
        return *dialog.findChildren<QLineEdit*>().at(1);
    }
    // Gives one string for each row in the order shown, name before serial number, such as
    // "Door|0B00".
    static QStringList Listed(CD_Terminals& dialog) {
        const auto* list = dialog.findChild<QTreeWidget*>();
        QStringList rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << list->topLevelItem(row)->text(0) + "|" + list->topLevelItem(row)->text(1);
        return rows;
    }
    // The text must match exactly, ampersand included. FAIL leaves only this helper, so after a
    // missing button the calling test goes on with a failure recorded.
    static void Click(CD_Terminals& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return button->click();
        FAIL() << "no button " << text.toStdString();
    }
    // Asks the database rather than the dialog, ordered by serial number, so "01A3" comes before
    // "0B00".
    Rows Stored() { return db.Query("select term_id, term_name from tbl_term order by 1"); }

    // Destruction runs from the last member to the first: the connection is released before its
    // database, and the link goes before the reader and the lock it was given.
    TestEnvironment env;
    TestApplication app;
    CFakeReader reader;
    std::recursive_mutex portLock;
    CTerminalLink link;
    CRecordingReporter reporter;
    TestDatabase db;
    DatabasePtr connection = CDatabase::Make(db.Path());
};

} // namespace

TEST_F(CD_TerminalsTest, RefreshTakesTheSerialNumberAndKeepsTheTypedName) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Gates");
    EXPECT_EQ(Listed(*dialog), QStringList{"Door|0B00"});
    Click(*dialog, "&Add"); // nothing to add yet
    EXPECT_EQ(Listed(*dialog), QStringList{"Door|0B00"});

    // The name is typed before the refresh, so the checks below show that the refresh fills in the
    // serial number without touching the name.
    Name(*dialog).setText("Hall");
    Click(*dialog, "R&efresh");
    EXPECT_EQ(Serial(*dialog).text(), "01A3");
    EXPECT_EQ(Name(*dialog).text(), "Hall");
    EXPECT_EQ(reporter.Events(), (QStringList{"state:busy", "state:idle", "text:OK"}));
    EXPECT_EQ(link.PortBusy, 0);

    Click(*dialog, "&Add");
    EXPECT_EQ(Listed(*dialog), (QStringList{"Door|0B00", "Hall|01A3"}));
    EXPECT_TRUE(Serial(*dialog).text().isEmpty());
    EXPECT_TRUE(Name(*dialog).text().isEmpty());
    // After an add both edits are empty and the name has the focus, ready for the next reader.
    EXPECT_EQ(dialog->focusWidget(), &Name(*dialog));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(CD_TerminalsTest, AFailedRefreshSaysWhyAndKeepsTheSerialNumber) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Click(*dialog, "R&efresh");
    // The first refresh has already put "01A3" in the edit. With 'S' silenced the second one
    // fails, and the old number must survive it.
    reader.SetBehaviour('S', CFakeReader::Behaviour::Silent);
    Click(*dialog, "R&efresh");
    EXPECT_EQ(Serial(*dialog).text(), "01A3");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Gate is busy or not connected.");
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::NoIcon);
    // The successful refresh left three events, so mid(3) keeps just those of the failed one.
    EXPECT_EQ(reporter.Events().mid(3), (QStringList{"state:busy", "state:error", "text:Error"}));
    EXPECT_EQ(link.PortBusy, 0);
}

TEST_F(CD_TerminalsTest, OkKeepsTheReadersAddedAndRemovedAndCancelDropsThem) {
    // Cancel has to run first: it leaves "Door" stored for the second pass, whereas OK removes it,
    // and the list would then start empty.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        MessageBoxRecorder boxes(MessageBoxRecorder::Questions::AnswerYes);
        {
            // The inner block destroys the dialog before the boxes and the table are checked.
            const auto dialog = Open();
            Click(*dialog, "R&efresh");
            Name(*dialog).setText("Hall");
            Click(*dialog, "&Add");
            auto* list = dialog->findChild<QTreeWidget*>();
            list->setCurrentItem(list->topLevelItem(0));
            Click(*dialog, "&Remove");
            EXPECT_EQ(Listed(*dialog), QStringList{"Hall|01A3"});
            PressButton(*dialog, ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        }
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text,
                  "Are you sure you want to remove \"Door\"\nfrom the database?");
        EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Question);
        EXPECT_EQ(Stored(), ok ? Rows({{"01A3", "Hall"}}) : Rows({{"0B00", "Door"}}));
    }
}

TEST_F(CD_TerminalsTest, AReaderIsRemovedOnlyAfterYes) {
    MessageBoxRecorder boxes; // answers the question with OK, which is no Yes
    const auto dialog = Open();
    auto* list = dialog->findChild<QTreeWidget*>();
    list->setCurrentItem(list->topLevelItem(0));
    Click(*dialog, "&Remove");
    EXPECT_EQ(Listed(*dialog), QStringList{"Door|0B00"});
    // Accepting the dialog shows that the refused removal was not merely hidden in the list but
    // never reached the table.
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(Stored(), (Rows{{"0B00", "Door"}}));
}

TEST_F(CD_TerminalsTest, TheTabKeyGoesFromEachFieldToItsButton) {
    const auto dialog = Open();
    EXPECT_EQ(TabOrder(*dialog), (QStringList{"QLineEdit", "R&efresh", "QLineEdit", "&Add",
                                              "&Remove", "QTreeWidget", "OK", "Cancel"}));
}

TEST_F(CD_TerminalsTest, BothHeadingsShowWholeInEitherLanguage) {
    for (const bool serbian : {false, true}) {
        SCOPED_TRACE(serbian ? "Serbian" : "English");
        // The texts must be in place before the dialog is built. Being declared first, they also
        // outlive it.
        std::optional<SerbianTexts> texts;
        if (serbian)
            texts.emplace();
        const auto dialog = Open();
        const auto& list = *dialog->findChild<QTreeWidget*>();
        EXPECT_EQ(list.headerItem()->text(1), serbian ? "Serijski broj" : "Serial number");
        // The size hint is the width a heading needs, so a hint wider than its column would mean a
        // cut heading.
        for (int column = 0; column < list.columnCount(); ++column)
            EXPECT_LE(list.header()->sectionSizeHint(column), list.columnWidth(column)) << column;
    }
}

TEST_F(CD_TerminalsTest, APastedNameKeepsFiftyCharactersOfAnyKindAndIsStored) {
    const QString wide = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Click(*dialog, "R&efresh");
    // The clipboard holds 300 characters, which are 600 UTF-16 units. The field must keep 50
    // characters, or 100 units; a limit that counted units would stop at 25 characters.
    QApplication::clipboard()->setText(wide.repeated(300));
    Name(*dialog).paste();
    EXPECT_EQ(Name(*dialog).text(), wide.repeated(50));
    Click(*dialog, "&Add");
    EXPECT_TRUE(boxes.messages.empty());
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(Stored(), (Rows{{"01A3", wide.repeated(50).toStdString()}, {"0B00", "Door"}}));
}

TEST_F(CD_TerminalsTest, EnterInTheNameAddsTheReader) {
    const auto dialog = Open();
    Click(*dialog, "R&efresh");
    Name(*dialog).setFocus();
    QTest::keyClicks(&Name(*dialog), "Hall");
    QTest::keyClick(&Name(*dialog), Qt::Key_Return);
    // Return can press a dialog's default button and close it, so staying visible matters as much
    // as the new row.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Listed(*dialog), (QStringList{"Door|0B00", "Hall|01A3"}));
}

TEST_F(CD_TerminalsTest, ADialogThatCouldNotOpenOffersOnlyCancel) {
    MessageBoxRecorder boxes;
    // Declared before the dialog, so the database is still there when the dialog is destroyed.
    TestDatabase noTables(TestDatabase::Content::Empty);
    const auto dialog = Open(Connected(noTables));
    EXPECT_EQ(boxes.messages.size(), 1u); // the engine's reason
    EXPECT_EQ(EnabledButtons(*dialog), QStringList{"Cancel"});
}
