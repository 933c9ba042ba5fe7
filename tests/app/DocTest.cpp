/*
 * Drives the document against a fake reader on a serial device and a test database. The commands
 * run the protocol, and the tests compare the log line, the recorded state, text and boxes, and
 * the release of the port. Downloads involve a worker that reads from the reader and a writer that
 * stores the records under RegStoreLock; the tests hold that lock to see the two apart. The last
 * test asks the rules for enabled commands directly, without a document.
 */
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/settings/SettingsFile.h"
#include "support/core/CRecordingDocUi.h"
#include "support/core/DocFixture.h"
#include "support/db/StoredRegs.h"
#include "support/db/TestDatabase.h"
#include "support/env/LogTexts.h"
#include "support/env/TestEnvironment.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <thread>

namespace {

using Behaviour = CFakeReader::Behaviour;

class DocTest : public ::testing::Test, protected DocFixture {
protected:
    // The database is made once for the suite; SetUp cleans it, so no test sees the rows of
    // another.
    static void SetUpTestSuite() { s_database = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_database.reset(); }

    void SetUp() override {
        s_database->Clean();
        // The setting that leads COM1 to the fake reader is written before the document is made.
        PointComAtReader(1);
        MakeDocument(m_ui, s_database->Database(), m_env.programFolder());
        document->Terminal().Protocol.SetTiming(FastTiming());
        // The reader's clock year is sent modulo 4.
        document->Terminal().Protocol.SetClock(
            [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); });
    }

    void TearDown() override { DropDocument(); }

    // Maps a COM number to the fake reader's device path. The Sync writes the entry out at once,
    // so a document that reads the settings afterwards finds it.
    void PointComAtReader(int port) {
        SettingsFile file;
        file.WriteString("Ports", QString("COM%1").arg(port),
                         QString::fromStdString(m_reader.DevicePath()));
        file.Sync();
    }

    QStringList LogTexts() const { return ::LogTexts(document->Log().Path()); }

    int StoredCount() const { return StoredRegCount(theDatabase); }

    // Polls until the writer is done as well, not just the reading from the port. The stored rows
    // may be counted after this.
    void WaitWhileDownloading() {
        while (document->IsDownloading())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    void ExpectPortFree() {
        EXPECT_EQ(document->Terminal().PortBusy, 0);
        EXPECT_FALSE(document->Terminal().Protocol.IsOpen());
        // The lock is tried on another thread. On the thread that already holds a mutex, try_lock
        // succeeds for a recursive one and is undefined for a plain one, so a lock left behind
        // would go unnoticed.
        std::thread probe([] {
            EXPECT_TRUE(PortLock.try_lock());
            PortLock.unlock();
        });
        probe.join();
    }

    static std::unique_ptr<TestDatabase> s_database;
    TestEnvironment m_env;
    CFakeReader m_reader;
    CRecordingDocUi m_ui;
};

std::unique_ptr<TestDatabase> DocTest::s_database;

enum class Command { SetTime, Pack, Reset, Status };

// One row of the table: how the reader or the port behaves, and the log line, state, text and box
// that must come of it.
struct CommandCase {
    const char* name;
    Command command;
    char letter; // the command letter the reader misbehaves on; 0: answers properly
    Behaviour behaviour;
    bool noPort; // COM1 names no device
    const char* logLine;
    // The state after the command; the busy state before it is the same for each case and is added
    // in the test.
    const char* state;
    const char* text;
    const char* box; // empty: none
};

// A case prints as its name, so that its test's name stays the same from build to build.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases differ in data alone, so a new answer of the reader needs a new row in the table and
// no new code.
class TerminalCommandTest : public DocTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    void Run(Command command) {
        switch (command) {
        case Command::SetTime:
            return document->OnSetTime();
        case Command::Pack:
            return document->OnPack();
        case Command::Reset:
            return document->OnReset();
        case Command::Status:
            return document->OnStatus();
        }
    }
};

TEST_P(TerminalCommandTest, ReportsTheReadersAnswer) {
    const CommandCase& c = GetParam();
    // Letter 0 leaves the reader as it is; otherwise it misbehaves on that one command.
    if (c.letter)
        m_reader.SetBehaviour(c.letter, c.behaviour);
    if (c.noPort) {
        SettingsFile file;
        // Overwrites the COM1 entry made in SetUp with a path that names no device, so opening the
        // port fails.
        file.WriteString("Ports", "COM1", m_env.root() + "/no such device");
        file.Sync();
    }
    Run(c.command);

    EXPECT_EQ(LogTexts().last(), c.logLine);
    // The comparison takes the whole list, so a second change of state, or a missing busy state,
    // fails the test.
    EXPECT_EQ(m_ui.Events("state:"), (QStringList{"state:busy", QString("state:") + c.state}));
    EXPECT_EQ(m_ui.Events("text:"), QStringList{QString("text:") + c.text});
    EXPECT_EQ(m_ui.Events("box:"), *c.box ? QStringList{QString("box:") + c.box} : QStringList{});
    // Exactly one pair is wanted in failing cases too; a wait left on would outlast the command.
    EXPECT_EQ(m_ui.Events("wait:"), (QStringList{"wait:on", "wait:off"}));
    ExpectPortFree();
}

const char* const Busy = "Reader is busy or not connected.";

// Text and box are separate columns because they can differ: a silent reader on SetTime gives the
// text "Error" but a box that says the reader is busy or not connected. The same silence on Pack
// gives one wording for both. In the cases without a port the behaviour column has no effect.
INSTANTIATE_TEST_SUITE_P(
    Doc, TerminalCommandTest,
    ::testing::Values(
        CommandCase{"SetTimeAck", Command::SetTime, 0, Behaviour::Answer, false, "TIME SEND OK",
                    "idle", "OK", ""},
        CommandCase{"SetTimeNak", Command::SetTime, 'T', Behaviour::Nak, false, "TIME SEND ERROR",
                    "error", "Time not set. Try again.", "Time not set. Try again."},
        CommandCase{"SetTimeSilent", Command::SetTime, 'T', Behaviour::Silent, false,
                    "TIME SEND ERROR", "error", "Error", Busy},
        CommandCase{"SetTimeOtherByte", Command::SetTime, 'T', Behaviour::Garbage, false,
                    "TIME SEND ERROR", "error", "Error", Busy},
        CommandCase{"SetTimeNoPort", Command::SetTime, 0, Behaviour::Answer, true,
                    "TIME SEND ERROR", "error", "Write error", "Write error"},
        CommandCase{"PackAck", Command::Pack, 0, Behaviour::Answer, false, "PACK OK", "idle", "OK",
                    ""},
        CommandCase{"PackNak", Command::Pack, 'P', Behaviour::Nak, false, "PACK ERROR", "error",
                    "No ACK after command", "No ACK after command"},
        CommandCase{"PackSilent", Command::Pack, 'P', Behaviour::Silent, false, "PACK ERROR",
                    "error", "No answer after command", "No answer after command"},
        CommandCase{"PackNoPort", Command::Pack, 0, Behaviour::Answer, true, "PACK ERROR", "error",
                    "Write error", "Write error"},
        CommandCase{"ResetAck", Command::Reset, 0, Behaviour::Answer, false, "RESET OK", "idle",
                    "OK", ""},
        CommandCase{"ResetNoPort", Command::Reset, 0, Behaviour::Answer, true, "RESET ERROR",
                    "error", Busy, Busy},
        CommandCase{"StatusOk", Command::Status, 0, Behaviour::Answer, false, "STATUS OK", "idle",
                    "OK", ""},
        CommandCase{"StatusSilent", Command::Status, 'S', Behaviour::Silent, false,
                    "STATUS ERROR: -3", "error", "Error", Busy},
        CommandCase{"StatusNoPort", Command::Status, 0, Behaviour::Answer, true, "STATUS ERROR: -1",
                    "error", "Write error", "Write error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocTest, StatusOfAnUnsupportedReader) {
    CFakeReader::Status status;
    // The reader answers properly here, and it is the serial that makes it unsupported. The error
    // therefore has its own number, -4, apart from -3 for silence and -1 for a missing port.
    status.serial = "2000";
    m_reader.SetStatus(status);
    document->OnStatus();

    EXPECT_EQ(LogTexts().last(), "STATUS ERROR: -4");
    EXPECT_EQ(m_ui.Events("box:"), QStringList{"box:Unsupported device"});
    EXPECT_TRUE(m_ui.Events("status-dialog").isEmpty());
}

TEST_F(DocTest, StatusDialogShowsTheReadersClockAndCounts) {
    CFakeReader::Status status;
    // Short numbers are chosen to show the padding: 25 records become "0025", four digits, and 7
    // totalling entries become "00007", five digits.
    status.recordsCount = 25;
    status.totallingCount = 7;
    m_reader.SetStatus(status);
    document->OnStatus();

    ASSERT_EQ(m_ui.Events("status-dialog").size(), 1);
    const StatusTexts& shown = m_ui.shownStatus;
    EXPECT_EQ(shown.date, "07.03.2024.");
    EXPECT_EQ(shown.time, "09:05:00");
    EXPECT_EQ(shown.records, "0025");
    EXPECT_EQ(shown.totalling, "00007");
    EXPECT_EQ(shown.version, "V12");
    // The same number twice: 0x01A3 is 1*256 + 10*16 + 3 = 419. The terminal ID shows the
    // hexadecimal form.
    EXPECT_EQ(shown.serial, "419 (0x01A3)");
    EXPECT_EQ(shown.terminalId, "01A3");
}

TEST_F(DocTest, TheQuestionIsAskedBeforeThePortIsLockedAndTheWorkRunsBusy) {
    // Counts the questions during which the port was locked. While a question stands open other
    // work must be able to take the port, so the count has to stay at zero.
    int lockedWhileAsking = 0;
    m_ui.onConfirm = [&lockedWhileAsking] {
        // A separate thread does the trying, since the command's own thread might hold the lock;
        // the join ends the probe before the question is answered.
        std::thread probe([&lockedWhileAsking] {
            if (PortLock.try_lock())
                PortLock.unlock();
            else
                ++lockedWhileAsking;
        });
        probe.join();
    };
    document->OnPack();
    document->OnReset();
    document->OnSetTime();
    EXPECT_EQ(lockedWhileAsking, 0);
    // Three commands with two events each.
    EXPECT_EQ(m_ui.Events("busy:").size(), 6u);
    // The sum shows that the confirmed commands reached the reader, so the zero above does not
    // come from commands that did nothing.
    EXPECT_EQ(m_reader.CommandCount('P') + m_reader.CommandCount('I') + m_reader.CommandCount('T'),
              3);
    ExpectPortFree();
}

TEST_F(DocTest, DeclinedConfirmationChangesNothing) {
    m_ui.confirm = false;
    document->OnPack();
    document->OnReset();
    document->OnSetTime();

    EXPECT_EQ(m_ui.Events("ask:"),
              (QStringList{"ask:Are you sure you want to pack your Reader's data?",
                           "ask:Are you sure you want to reset the Reader?",
                           "ask:Are you sure you want to synchronize your Reader's clock\nwith "
                           "your system's time?"}));
    // The three questions are the only events: no busy or wait state is shown for work that was
    // declined.
    EXPECT_EQ(m_ui.Events().size(), 3);
    // Nothing was sent at all, so a declined command does not even wake the reader.
    EXPECT_TRUE(m_reader.Received().empty());
    EXPECT_TRUE(LogTexts().isEmpty());
}

TEST_F(DocTest, StartAndStopLines) {
    // The PASSWORD:NO part of the start line goes with these limited rights, and the document is
    // made anew after the change.
    FullRights = false;
    MakeDocument(m_ui, s_database->Database(), m_env.programFolder());
    ASSERT_TRUE(document->OnNewDocument());
    document->OnCloseDocument();

    // The stop's own line feed leaves an empty line after it.
    EXPECT_EQ(LogTexts(), (QStringList{"START PORT:001 PASSWORD:NO", "STOP", ""}));
    QFile file(document->Log().Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith(" STOP\r\n\r\n"));
}

TEST_F(DocTest, SerialPortSettingsAreUsedAndStored) {
    {
        Settings& settings = Settings::Instance();
        settings.SetInt("Port", 2);
        settings.SetInt("Baud", 4800);
    }
    ASSERT_TRUE(document->OnNewDocument());
    // Port and baud come from the stored settings; the other three were not stored, so they show
    // the defaults.
    EXPECT_EQ(document->Terminal().Port, (PortSettings{2, 4800, 8, 0, 0}));

    // COM2 was not led to the reader, COM3 now is. The status below can succeed only if the edited
    // port is really in use.
    PointComAtReader(3);
    m_ui.editPort = [](PortSettings& settings) {
        settings.port = 3;
        settings.baud = 9600;
        return true;
    };
    document->OnSerialPort();
    EXPECT_EQ(LogTexts().last(), "SETTINGS PORT 03");
    document->OnStatus();
    EXPECT_EQ(LogTexts().last(), "STATUS OK");

    // Changes the value and then cancels. The port must stay 3, so the edit may not work directly
    // on the settings in use.
    m_ui.editPort = [](PortSettings& settings) {
        settings.port = 5;
        return false;
    };
    document->OnSerialPort();
    EXPECT_EQ(document->Terminal().Port.port, 3);

    // The settings are read back after the document is closed and must hold the accepted edit, 3
    // and 9600, not the cancelled 5.
    document->OnCloseDocument();
    EXPECT_EQ(Settings::Instance().GetInt("Port", 0), 3);
    EXPECT_EQ(Settings::Instance().GetInt("Baud", 0), 9600);
}

TEST_F(DocTest, ReadMediaIDFreesThePortAfterTheDialog) {
    // Once with a medium read and once with an empty answer, the dialog's cancel; the port must be
    // free either way.
    for (const QString& answer : {QString("EFCDAB8967452301"), QString()}) {
        m_ui.Clear();
        // Does what reading a medium needs: it wakes the terminal and opens the port, and leaves
        // it open. Closing it is therefore up to ReadMediaID.
        m_ui.readMedium = [this, answer] {
            document->WakeTerminal();
            document->Terminal().OpenPort();
            return answer;
        };
        EXPECT_EQ(document->ReadMediaID(), answer);
        EXPECT_EQ(m_ui.Events(), (QStringList{"state:busy", "medium-dialog", "state:idle"}));
        ExpectPortFree();
    }
}

TEST_F(DocTest, DownloadingLastsUntilTheWriterHasCommitted) {
    ASSERT_TRUE(document->OnNewDocument());
    CFakeReader::Record record;
    record.year = 2024;
    m_reader.AddRecord(record);
    {
        // An export holds the writer's lock.
        std::lock_guard<std::recursive_mutex> exportRunning(RegStoreLock);
        // Started while this thread holds the writer's lock, so the records can be read from the
        // reader but not stored.
        document->StartDownload(false);
        EXPECT_TRUE(document->IsDownloading());
        EXPECT_FALSE(document->IsEnabled(DocCommand::Download));
        EXPECT_TRUE(document->IsEnabled(DocCommand::Stop));
        // Waits for the end of the reading alone. The download must still count as running after
        // it, since the record is not in the database yet.
        while (document->Terminal().WorkerRunning)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(document->IsDownloading());
        EXPECT_EQ(StoredCount(), 0);
    }
    // The lock was released at the end of the block, so the writer can now commit. Waiting inside
    // the block would not end.
    WaitWhileDownloading();
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_TRUE(document->IsEnabled(DocCommand::Download));
    ExpectPortFree();
}

TEST_F(DocTest, StopIsLoggedAndTheNextDownloadStartsAfresh) {
    ASSERT_TRUE(document->OnNewDocument());
    for (int i = 0; i < 3; ++i) {
        CFakeReader::Record record;
        // Each record gets its own minute, so the three are distinct and the count below must be
        // three.
        record.minute = i;
        m_reader.AddRecord(record);
    }
    // The stop comes before any download is running. It is logged, but must not linger and end the
    // download that follows.
    document->OnStop();
    document->StartDownload(false);
    // Closing right after still commits: the writer's quit comes after the download's end.
    document->OnCloseDocument();

    EXPECT_EQ(StoredCount(), 3);
    const QStringList log = LogTexts();
    // Entry 0 is the start line, so the two entries after it are compared.
    EXPECT_EQ(log.mid(1, 2), (QStringList{"DOWNLOAD ABORT", "DOWNLOAD START"}));
    EXPECT_TRUE(log.contains("DOWNLOAD COMPLETED"));
}

TEST(DocCommandRules, WhileDownloadingOnlyStopAndTheAlwaysCommands) {
    // The order matters: the helper below collects the enabled commands in this order, and the
    // expected lists are written in the same one.
    const DocCommand all[] = {DocCommand::Terms,
                              DocCommand::ImportCategoriesFromText,
                              DocCommand::ImportCategoriesFromDB,
                              DocCommand::ImportUnitsFromText,
                              DocCommand::ImportUnitsFromDB,
                              DocCommand::ViewRecords,
                              DocCommand::ImportRecords,
                              DocCommand::ShowLog,
                              DocCommand::ChangePassword,
                              DocCommand::ViewSettings,
                              DocCommand::SerialPort,
                              DocCommand::Status,
                              DocCommand::SetTime,
                              DocCommand::Download,
                              DocCommand::Stop,
                              DocCommand::Reset,
                              DocCommand::Pack,
                              DocCommand::Readers,
                              DocCommand::Categories,
                              DocCommand::Units,
                              DocCommand::CreateReport,
                              DocCommand::Registrations,
                              DocCommand::ZRTerminals,
                              DocCommand::ZRActions,
                              DocCommand::ZRDownload,
                              DocCommand::Backup,
                              DocCommand::Restore,
                              DocCommand::DeleteRecords};
    const auto enabled = [&](bool downloading, bool fullRights) {
        std::vector<DocCommand> on;
        for (DocCommand command : all)
            if (IsCommandEnabled(command, downloading, fullRights))
                on.push_back(command);
        return on;
    };
    const std::vector<DocCommand> whileDownloading{DocCommand::Terms, DocCommand::Stop,
                                                   DocCommand::Registrations};
    // Rights make no difference during a download: the same three commands are on with and without
    // them.
    EXPECT_EQ(enabled(true, true), whileDownloading);
    EXPECT_EQ(enabled(true, false), whileDownloading);
    EXPECT_EQ(enabled(false, false),
              (std::vector<DocCommand>{DocCommand::Terms, DocCommand::SerialPort,
                                       DocCommand::Status, DocCommand::Download,
                                       DocCommand::CreateReport, DocCommand::Registrations}));
    // With full rights and no download, 27 of the 28 commands are on. Comparing the count saves a
    // second long list.
    EXPECT_EQ(enabled(false, true).size(), std::size(all) - 1); // all but Stop
}

} // namespace
