/*
 * Drives the main window's commands against a simulated reader and a test database, and checks the
 * window, the message boxes, the settings, the log and the stored records. The tests on
 * MainFrameTest start the program with StartAtReader and then trigger commands by number. A
 * download runs on a worker thread whose reports reach the window through the event loop, so a
 * test has to let events run, as WaitForDownloadEnd does, before it checks the result. What the
 * program leaves behind is read after Finish. The last two tests do without the program and build
 * a CMainFrame directly.
 */
#include "support/brisel/BriselAppFixture.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameDocUi.h"
#include "core/CommandIds.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/settings/SettingsFile.h"
#include "resources/Texts.h"
#include "support/db/StoredRegs.h"
#include "support/env/LogTexts.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "terminal/CRecordsFile.h"
#include "ui/CD_Status.h"
#include "ui/CMainFrame.h"
#include "ui/CTextFileWnd.h"
#include "ui/C_LogWnd.h"
#include "ui/C_RegWnd.h"
#include "ui/C_ViewRaw.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <thread>

namespace {

constexpr unsigned Download = 32781;
constexpr unsigned Stop = 32782;

} // namespace

class MainFrameTest : public BriselAppFixture {
protected:
    // A returning user at a reader on COM1.
    void StartAtReader(Password password = Password::Enter) {
        // Ports go by their COM names; this setting leads COM1 to the simulated reader's device
        // and is written before Start so that the program finds it.
        WriteSetting("Ports", "COM1", QString::fromStdString(m_reader.DevicePath()));
        PrepareReturningUser();
        MakeDatabase();
        ASSERT_TRUE(Start(password));
        // The timing can be set only now, because the document is reached through the started
        // program.
        Document().Terminal().Protocol.SetTiming(FastTiming());
    }

    void AddRecords(int count) {
        for (int i = 0; i < count; ++i) {
            CFakeReader::Record record;
            // Each record gets its own totaliser, while the seconds wrap to stay within 0 to 59.
            // For i = 60 the second is 0 again, as for the first record, but the totaliser is 61
            // instead of 1.
            record.totaliser = i + 1;
            record.second = i % 60;
            m_reader.AddRecord(record);
        }
    }

    // Document and View look their object up through m_app on each call, so they need a started
    // program.
    C_BriselDoc& Document() const { return *m_app->Document(); }
    C_ViewRaw& View() const { return *Frame().View(); }

    // The download has ended and the window shows its end: the writer's reports come
    // from its own thread, after the worker's.
    bool WaitForDownloadEnd() {
        // qWaitFor handles events while it polls, which is how the queued reports get to the
        // window. The worker's end, the refreshed commands and the hidden progress bar can come at
        // different moments, so all three are asked for. After 15 seconds the result is false.
        return QTest::qWaitFor(
            [this] {
                return !Document().IsDownloading() && Frame().Action(Download)->isEnabled() &&
                       !Frame().Progress()->isVisible();
            },
            15000);
    }

    CFakeReader m_reader;
};

TEST_F(MainFrameTest, CommandsFollowRightsAndDownloading) {
    // A command number and whether the command must be enabled in each of three states. For
    // example 32782, Stop, is enabled only while downloading, and 32781, Download, only in the
    // other two states.
    struct Row {
        unsigned id;
        bool idle;        // full rights, no download
        bool restricted;  // no download
        bool downloading; // full rights
    };
    // Commands whose parts are not built yet stay disabled throughout.
    const Row rows[] = {
        {32863, true, true, true},
        {32794, true, false, false},
        {32795, true, false, false},
        {32843, true, false, false},
        {32842, true, false, false},
        {32803, true, false, false},
        {32785, true, true, false},
        {32776, true, true, false},
        {32775, true, false, false},
        {32781, true, true, false},
        {32782, false, false, true},
        {32796, true, false, false},
        {32787, true, false, false},
        {32851, true, false, false},
        {32852, true, false, false},
        {32791, true, false, false},
        {32858, true, false, false},
        {32859, true, false, false},
        {32861, true, false, false},
        {32862, true, false, false},
        {32790, true, false, false},
        {32788, true, false, false},
        {32789, true, false, false},
        {32792, true, true, false},
        {32872, true, true, true},
        {32857, true, false, false},
        {32855, true, false, false},
        {32856, true, false, false},
        // The application's, the view's and the window's own.
        {57664, true, true, true},
        {32864, true, true, true},
        {32784, true, true, true},
        {57634, true, true, true},
        {57665, true, true, true},
        {59392, true, true, true},
        {59393, true, true, true},
    };
    // The state's column comes as a pointer to member, so one loop serves all three states.
    // UpdateCommands is called first because the test sets WorkerRunning directly, with no
    // download that would refresh the window.
    const auto check = [this, &rows](bool Row::*column, const char* state) {
        SCOPED_TRACE(state);
        Frame().UpdateCommands();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.id);
            ASSERT_NE(Frame().Action(row.id), nullptr);
            EXPECT_EQ(Frame().Action(row.id)->isEnabled(), row.*column);
        }
        for (QAction* entry : Frame().StatusDropDown()->actions()) {
            // Stop in the status drop-down is recognised by its menu text and has to agree with
            // the main Stop action.
            if (entry->text() == MenuText(160, Stop)) {
                EXPECT_EQ(entry->isEnabled(), Frame().Action(Stop)->isEnabled());
            }
        }
    };

    StartAtReader();
    check(&Row::idle, "idle");
    // The flag alone puts the program in the downloading state, with no record and no worker
    // involved. It is cleared again before Finish, so that the program does not end in a download
    // that isn't there.
    Document().Terminal().WorkerRunning = true;
    check(&Row::downloading, "downloading");
    Document().Terminal().WorkerRunning = false;
    Finish();

    // A cancelled password does not keep the program from starting; it starts with restricted
    // rights.
    ASSERT_TRUE(Start(Password::Cancel));
    check(&Row::restricted, "restricted");
}

TEST_F(MainFrameTest, DownloadFillsTheListAndTheRecordsWindow) {
    AddRecords(3);
    StartAtReader();
    // Open before the download: the month's records file does not exist yet.
    Frame().Trigger(32794);
    C_RegWnd& records = *m_app->RecordsWindow();
    ASSERT_TRUE(records.isVisible());
    EXPECT_TRUE(records.TextControl()->toPlainText().isEmpty());

    // Ctrl+D, wherever the focus is in the main window.
    Frame().activateWindow();
    // A window's shortcuts work only while it is active, so the key has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&View(), Qt::Key_D, Qt::ControlModifier);
    // Stop is enabled as soon as the key has been handled, before the test waits for anything.
    EXPECT_TRUE(Frame().Action(Stop)->isEnabled());
    ASSERT_TRUE(WaitForDownloadEnd());

    EXPECT_EQ(View().topLevelItemCount(), 3);
    // Column 2 gives the reader's number in decimal and in hex: 1 * 256 + 10 * 16 + 3 = 419. The
    // lines of the records window end with the same hex digits.
    EXPECT_EQ(View().topLevelItem(0)->text(2), "419 (0x01A3)");
    EXPECT_EQ(Frame().StatusText(), "OK");
    EXPECT_EQ(Frame().GetReaderState(), ReaderState::Idle);
    EXPECT_EQ(Frame().PortIndicator(), "COM 01");
    EXPECT_TRUE(TakeBoxes().empty());

    // The visible records window has reloaded itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [&records] { return !records.TextControl()->toPlainText().isEmpty(); }, 5000));
    const QStringList lines = records.TextControl()->toPlainText().split(u'\n');
    // A line break at the end of the text would give a fourth, empty entry here.
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_EQ(line.size(), 37);
        EXPECT_TRUE(line.endsWith(" 01A3"));
    }

    Finish();
    // Counted after Finish, so that the figure is what the ended program has left in the database.
    EXPECT_EQ(StoredRegCount(m_database->Database()), 3);
}

TEST_F(MainFrameTest, StopEndsTheDownloadAfterTheRecordInHand) {
    AddRecords(40);
    StartAtReader();
    Frame().Trigger(Download);
    // Stop comes straight after the start, while the download is at its first records. The record
    // in hand is still completed, so at least one is shown, but not all 40.
    Frame().Trigger(Stop);
    ASSERT_TRUE(WaitForDownloadEnd());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Frame().StatusText() == "Aborted."; }, 5000));

    const int shown = View().topLevelItemCount();
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 40);
    // What the list does not show must still be in the reader: with 3 records shown, 37 are left.
    const std::size_t left = 40u - static_cast<unsigned>(shown);
    // The reader can drop its last record a little after the download has ended, hence the wait of
    // up to two seconds. Its result is not used, because the next line checks the count and prints
    // it when it is wrong.
    m_reader.WaitForRecordsLeft(left, 2000);
    EXPECT_EQ(m_reader.RecordsLeft(), left);
    Finish();
    // The list, the reader and the database agree on the count, so no record was lost between
    // them.
    EXPECT_EQ(StoredRegCount(m_database->Database()), shown);
}

// An exit() from inside the event loop (Qt's, when the X server goes) ends the download after
// the record in hand and commits what the reader has let go, before the engine is shut down.
TEST_F(MainFrameTest, AnExitFromTheEventLoopKeepsEveryRecordTheReaderLetGo) {
    // Far more than the five records that are let go before the exit, so the download is still
    // running when EndAtExit is called.
    constexpr std::size_t Held = 200;
    AddRecords(static_cast<int>(Held));
    StartAtReader();
    Frame().Trigger(Download);
    // The reader is down from 200 records to 195 or fewer. Those it has let go can no longer be
    // fetched from it, so the program has to store them.
    ASSERT_TRUE(m_reader.WaitForRecordsLeft(Held - 5, 15000));
    // Taken while the program runs, for the log is read after its end.
    const QString logPath = Document().Log().Path();

    // Called directly, since a real exit() would end the test process. On return the worker must
    // have stopped and its records must be stored, because the checks follow without waiting for
    // events.
    m_app->EndAtExit();
    EXPECT_FALSE(Document().IsDownloading());
    // The reader and the records file are measured against this count. With 12 stored, 188 must be
    // left in the reader and the file must have 12 line ends.
    const int stored = StoredRegCount(m_database->Database());
    EXPECT_GE(stored, 5);
    EXPECT_LT(stored, static_cast<int>(Held));
    // The last ACK reaches the reader after the worker has moved on.
    m_reader.WaitForRecordsLeft(Held - static_cast<std::size_t>(stored), 2000);
    EXPECT_EQ(m_reader.RecordsLeft(), Held - static_cast<std::size_t>(stored));
    QFile records(CRecordsFile::PathFor(AppFolder, QDate::currentDate()));
    ASSERT_TRUE(records.open(QIODevice::ReadOnly));
    EXPECT_EQ(records.readAll().count("\r\n"), stored);
    const QStringList log = LogTexts(logPath);
    EXPECT_TRUE(log.contains("DOWNLOAD ABORT"));
    EXPECT_TRUE(log.contains("STOP"));
}

TEST_F(MainFrameTest, CloseIsRefusedWhileDownloading) {
    AddRecords(5);
    StartAtReader();
    // Counts the window's Closed signals: the refused close must send none, the accepted one
    // exactly one.
    QSignalSpy closed(&Frame(), &CMainFrame::Closed);
    Frame().Trigger(Download);
    // close() gives false when the window ignores its close event, and the window then stays open.
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Can't close program while processing records.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(closed.count(), 0);

    ASSERT_TRUE(WaitForDownloadEnd());
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(MainFrameTest, TermsRenameTheReaderColumnAndThePromptsAtOnce) {
    StartAtReader();
    const QStringList words = {"Gate", "Gates", "Team", "Teams", "Person", "People"};
    AnswerDialogs([&words](QDialog& dialog) {
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 6);
        // Rows reader, unit, category; singular, then plural.
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(words[i]);
        ClickOk(dialog);
    });
    Frame().Trigger(32863);

    // By the order of the fields, words[0] is the reader, words[3] the plural of the unit and
    // words[4] the category.
    EXPECT_EQ(theTerms.reader, "Gate");
    EXPECT_EQ(theTerms.units, "Teams");
    EXPECT_EQ(theTerms.category, "Person");
    EXPECT_EQ(View().headerItem()->text(2), "Gate");
    EXPECT_EQ(Frame().Action(32790)->toolTip(), "Gates");
    EXPECT_EQ(Frame().Action(32789)->statusTip(), "Manage Teams");
    EXPECT_EQ(Frame().Action(32788)->toolTip(), "People");
    // Inside a sentence the term appears in lower case: Gate becomes gate.
    EXPECT_EQ(Frame().Action(32796)->statusTip(), "Reset gate");
}

TEST_F(MainFrameTest, WindowCommandsOfTheDocument) {
    WriteSetting("Settings", "MaxItems", 0);
    StartAtReader();

    // The popups are made hidden; the first command shows them with their file.
    EXPECT_FALSE(m_app->LogWindow()->isVisible());
    EXPECT_FALSE(m_app->RecordsWindow()->isVisible());
    Frame().Trigger(32843);
    EXPECT_TRUE(m_app->LogWindow()->isVisible());
    EXPECT_TRUE(m_app->LogWindow()->TextControl()->toPlainText().contains("START PORT:001"));

    // A stored limit of 0 is offered as 100; the new one reaches the view and the settings.
    int offered = 0;
    // The handler runs while Trigger is still inside the dialog, so the offered value and the new
    // limit can both be checked as soon as Trigger returns.
    AnswerDialogs([&offered](QDialog& dialog) {
        auto* maxItems = dialog.findChild<QSpinBox*>();
        ASSERT_NE(maxItems, nullptr);
        offered = maxItems->value();
        maxItems->setValue(5);
        ClickOk(dialog);
    });
    Frame().Trigger(32803);
    EXPECT_EQ(offered, 100);
    EXPECT_EQ(View().MaxItems.load(), 5);

    AnswerDialogs([](QDialog& dialog) {
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 3);
        // The current password goes first, then the new one twice.
        edits[0]->setText(ThePassword);
        edits[1]->setText("new-word");
        edits[2]->setText("new-word");
        ClickOk(dialog);
    });
    Frame().Trigger(32842);
    // Asked for before Finish, because the path comes from the running program's document.
    const QString logPath = Document().Log().Path();
    Finish();

    EXPECT_EQ(SettingsFile().ReadInt("Settings", "MaxItems"), 5);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("PASSWORD CHANGED"));
}

TEST_F(MainFrameTest, ExitEndsTheProgramWhateverWindowsAreOpen) {
    StartAtReader();
    Frame().Trigger(32843);
    Frame().Trigger(32794);
    ASSERT_TRUE(m_app->LogWindow()->isVisible());
    ASSERT_TRUE(m_app->RecordsWindow()->isVisible());
    const QString logPath = Document().Log().Path();

    // Chosen from the menu while the program runs; a loop still running after it fails.
    QTimer::singleShot(0, &Frame(), [this] { Frame().Trigger(CommandId::Exit); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    Finish();

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("STOP"));
    EXPECT_TRUE(SettingsFile().ReadBinary("Settings", "PlacementLog").has_value());
}

TEST_F(MainFrameTest, TheWindowKeepsPaintingAndRefusesCommandsDuringATerminalCommand) {
    StartAtReader();
    // The reader leaves the Status command without an answer, so the command waits until it gives
    // up. That gives the timer below the time to fire inside Trigger.
    m_reader.SetBehaviour('S', CFakeReader::Behaviour::Silent);
    // Filled in while the command runs and checked after it has ended.
    struct {
        bool ran = false;
        ReaderState state = ReaderState::Idle;
        bool waitCursor = false;
        std::vector<unsigned> enabled;
        bool closed = true;
    } during;
    // Runs only if the window's events go on while the command waits for the reader.
    QTimer::singleShot(0, &Frame(), [&] {
        during.ran = true;
        during.state = Frame().GetReaderState();
        // Without an override cursor the pointer is null, so it is tested before its shape is
        // read.
        during.waitCursor = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Only the actions found enabled are noted, so the list must stay empty. Even About and
        // Exit have to be refused while the command runs.
        for (const unsigned id :
             {32776u, Download, 32790u, unsigned(CommandId::About), unsigned(CommandId::Exit)})
            if (Frame().Action(id)->isEnabled())
                during.enabled.push_back(id);
        Frame().Trigger(32776); // refused: one Status at a time
        during.closed = Frame().close();
    });
    // Comes back when the command has given up on the reader; the timer's call has run inside it
    // by then.
    Frame().Trigger(32776);

    EXPECT_TRUE(during.ran);
    EXPECT_EQ(during.state, ReaderState::Busy);
    EXPECT_TRUE(during.waitCursor);
    EXPECT_TRUE(during.enabled.empty());
    EXPECT_FALSE(during.closed);
    EXPECT_TRUE(Frame().isVisible());
    // The command kept its texts and ended as before; the window is open to commands again.
    const std::vector<Box> boxes = TakeBoxes();
    // The single box belongs to the outer command: the refused second Status and the refused close
    // show none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Reader is busy or not connected.");
    EXPECT_EQ(Frame().StatusText(), "Error");
    EXPECT_EQ(Frame().GetReaderState(), ReaderState::Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Frame().Action(Download)->isEnabled());
    EXPECT_TRUE(Frame().Action(CommandId::About)->isEnabled());
}

TEST_F(MainFrameTest, MessagesOfAWorkerComeOneAtATimeInOrder) {
    StartAtReader();
    for (int i = 0; i < 3; ++i) {
        CFakeReader::Record refused;
        refused.month = 0; // the database refuses the date
        // Different seconds keep the three records from being identical.
        refused.second = i;
        m_reader.AddRecord(refused);
    }
    int open = 0;
    int deepest = 0;
    int shown = 0;
    // The hook is called in place of a real box, and its return value is the user's answer. A
    // message that opened its box while the first still waits would raise open, and with it
    // deepest, to 2.
    CMessageBox::SetHook(
        [&](QWidget*, const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) {
            ++open;
            deepest = std::max(deepest, open);
            // A box's own loop runs while the user reads it: here until the download is over,
            // so that the other messages come while it is up.
            if (++shown == 1) {
                // This wait handles events inside the first box, so the other messages can arrive
                // here; they must be kept back until this call returns.
                EXPECT_TRUE(QTest::qWaitFor([this] { return !Document().IsDownloading(); }, 15000));
            }
            --open;
            return QMessageBox::Ok;
        });
    Frame().Trigger(Download);
    ASSERT_TRUE(WaitForDownloadEnd());
    // The remaining boxes may come after the window already shows the end of the download, so the
    // test waits until all three have been shown and closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 3 && open == 0; }, 15000)) << shown;
    EXPECT_EQ(deepest, 1);
}

TEST_F(MainFrameTest, TerminalCommandsReportInTheWindow) {
    StartAtReader();
    QString serial;
    AnswerDialogs([&serial](QDialog& dialog) {
        auto* status = qobject_cast<CD_Status*>(&dialog);
        ASSERT_NE(status, nullptr);
        // Read while the dialog is open; accept() then ends it and lets Trigger return.
        serial = status->Text(1009);
        dialog.accept();
    });
    Frame().Trigger(32776);
    EXPECT_EQ(serial, "419 (0x01A3)");
    EXPECT_EQ(Frame().StatusText(), "OK");
    EXPECT_EQ(Frame().GetReaderState(), ReaderState::Idle);

    // Set time, Pack and Reset ask first; the answer here is Yes.
    for (const unsigned command : {32775u, 32787u, 32796u}) {
        SCOPED_TRACE(command);
        // Clears the OK left by the command before, so that the OK checked below comes from this
        // one.
        Frame().SetStatusText(QString());
        Frame().Trigger(command);
        const std::vector<Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(Frame().StatusText(), "OK");
        EXPECT_EQ(Frame().GetReaderState(), ReaderState::Idle);
    }
    // Each of the three commands reached the reader once, with no repeat.
    EXPECT_EQ(m_reader.CommandCount('T'), 1);
    EXPECT_EQ(m_reader.CommandCount('P'), 1);
    EXPECT_EQ(m_reader.CommandCount('I'), 1);
}

TEST_F(MainFrameTest, PlacementAndBarsSurviveARestart) {
    StartAtReader();
    const QSize firstSize = Frame().size();
    // The changed size differs from the one the window started with, so a match after the restart
    // has to come from the stored placement.
    Frame().resize(firstSize + QSize(37, 23));
    Frame().Trigger(59392); // hides the toolbar
    Frame().Trigger(59393); // hides the status bar
    EXPECT_FALSE(Frame().Action(59392)->isChecked());
    Finish();

    // The second start builds a new window, which takes its size and bars from what the first run
    // stored.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().size(), firstSize + QSize(37, 23));
    // isHidden tells whether the bar itself was hidden; isVisible would also be false if only its
    // window were not shown.
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
    EXPECT_TRUE(Frame().statusBar()->isHidden());
    EXPECT_FALSE(Frame().Action(59392)->isChecked());
    EXPECT_FALSE(Frame().Action(59393)->isChecked());
}

// The frame keeps its placement in the settings store, which writes it to the test's folder
// before the folder goes.
class MainFrameStatusBarTest : public ::testing::Test {
protected:
    // Runs when the frame of the test body is already gone and env still exists, so the store has
    // the frame's last placement and a folder to write it to.
    void TearDown() override { Settings::ReleaseInstance(); }

    // Members are destroyed in reverse order, so env goes while the application object still
    // exists.
    TestApplication qt;
    TestEnvironment env;
};

TEST_F(MainFrameStatusBarTest, ALongResultIsShownWhole) {
    CMainFrame frame;
    frame.show();
    const QString result = QStringLiteral("Reader is busy or not connected.");
    frame.SetStatusText(result);
    QLabel* pane = nullptr;
    // The pane is recognised by its text, so the status has to be set before this search.
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        if (label->text() == result)
            pane = label;
    ASSERT_NE(pane, nullptr);
    // The layout can widen the pane only while events are handled, hence the wait. The text is
    // whole once the inner width is no less than its width in the pane's font.
    EXPECT_TRUE(QTest::qWaitFor(
        [pane, &result] {
            return pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(result);
        },
        2000));
}

TEST(FrameDocUiTest, WorkerReportsAreCarriedOverWithoutWaiting) {
    TestApplication qt;
    TestEnvironment env;
    CMainFrame frame;
    const Terms terms;
    // The reports below need no database, so the pointer stays null.
    const DatabasePtr database;
    CFrameDocUi ui(frame, terms, database);
    MessageBoxRecorder boxes;

    // Joined before the GUI thread runs again: a call that waited for it would hang here.
    std::thread worker([&ui] {
        ui.SetReaderState(ReaderState::Error);
        ui.SetStatusText("CRC Error");
        // The maximum is cut from 70000 to 65535. The value starts at 0, so the single step after
        // it leaves 1.
        ui.ShowProgress(70000);
        ui.StepProgress();
        ui.ShowMessage("CRC Error", MessageIcon::None);
    });
    worker.join();
    // No events have been handled since the worker's calls, so the window must still show its
    // first text and no box.
    EXPECT_EQ(frame.StatusText(), "OK");
    EXPECT_TRUE(boxes.messages.empty());

    // Delivers the reports on the GUI thread in the order of the calls; the step counts only
    // because ShowProgress is applied before it.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.StatusText(), "CRC Error");
    EXPECT_EQ(frame.GetReaderState(), ReaderState::Error);
    EXPECT_EQ(frame.Progress()->maximum(), 65535);
    EXPECT_EQ(frame.Progress()->value(), 1);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "CRC Error");
}
