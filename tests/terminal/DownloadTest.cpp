/*
 * Checks whole downloads, from the fake reader to the stored rows, and what a failure at several
 * stages leaves behind. A test fills the reader, runs the download through the fixture and
 * compares the bytes the reader received, the month's records file, the database rows and the
 * reporter's events. The order they show is the file opened, wake nulls and status request sent,
 * then per record a request, a line in the file and an ACK, while the writer stores on its own
 * thread. A record is thus in the file before the reader drops it.
 */
#include "terminal/DownloadFixture.h"

#include "support/reader/FastTiming.h"
#include "terminal/CRecordsFile.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace {

// The minute also goes into the last ROM byte, so records of different minutes have different
// media IDs: minute 1 gives 0x11 and an ID starting with 11. The date stays 18 December 2026,
// whatever m_today a test sets.
CFakeReader::Record MakeRecord(int minute, int totaliser) {
    CFakeReader::Record record;
    record.rom[7] = static_cast<std::uint8_t>(0x10 + minute);
    record.year = 2026;
    record.month = 12;
    record.day = 18;
    record.hour = 8;
    record.minute = minute;
    record.second = 30;
    record.totaliser = totaliser;
    return record;
}

// The media ID of a record: its ROM bytes in reverse order.
std::string MediaIdOf(const CFakeReader::Record& record) {
    std::string text;
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 7; i >= 0; --i) {
        text += digits[record.rom[i] >> 4];
        text += digits[record.rom[i] & 15];
    }
    return text;
}

StoredReg Stored(const CFakeReader::Record& record, const std::string& terminalId) {
    return {MediaIdOf(record), terminalId,    record.year,   record.month,    record.day,
            record.hour,       record.minute, record.second, record.totaliser};
}

// 32 characters of record, a space, four of terminal ID and CR LF make 39 bytes, the size the
// first test counts on.
std::string Line(const CFakeReader::Record& record, const std::string& terminalId = "01A3") {
    return CFakeReader::EncodeRecord(record) + " " + terminalId + "\r\n";
}

const std::string Wake(3, '\0');
const std::string StatusRequest = "   S";
const std::string RecordRequest = "   D";
const std::string Ack(1, CFakeReader::Ack);

class DownloadTest : public DownloadFixture {
protected:
    std::vector<CFakeReader::Record> AddRecords(int count) {
        std::vector<CFakeReader::Record> records;
        for (int i = 0; i < count; ++i) {
            // A count of 3 gives minutes 1 to 3 and totalisers 100 to 102, so no two records are
            // alike.
            records.push_back(MakeRecord(i + 1, 100 + i));
            m_reader.AddRecord(records.back());
        }
        return records;
    }
};

TEST_F(DownloadTest, ThreeRecordsThenNakAreStoredWrittenAndAcknowledged) {
    const auto records = AddRecords(3);
    Download();

    EXPECT_EQ(StoredRegs(),
              (std::vector<StoredReg>{Stored(records[0], "01A3"), Stored(records[1], "01A3"),
                                      Stored(records[2], "01A3")}));
    const QByteArray file = RecordsFileBytes(m_today);
    EXPECT_EQ(file.toStdString(), Line(records[0]) + Line(records[1]) + Line(records[2]));
    EXPECT_EQ(file.size(), 3 * 39);
    EXPECT_EQ(m_reader.Received(), Wake + StatusRequest + RecordRequest + Ack + RecordRequest +
                                       Ack + RecordRequest + Ack + RecordRequest);
    EXPECT_EQ(LogLines(), (QStringList{"Primljen NAK, prekidam citanje...", "DOWNLOAD COMPLETED"}));
    EXPECT_EQ(m_reporter.Events("text:"), QStringList{"text:OK"});
    EXPECT_EQ(m_reporter.Events("state:"), (QStringList{"state:busy", "state:idle"}));
    EXPECT_EQ(m_reporter.Events("progress:"), QStringList{"progress:3"});
    EXPECT_EQ(m_reporter.Events("step").size(), 3);
    EXPECT_EQ(m_reporter.Events("hide").size(), 1);
    EXPECT_TRUE(m_reporter.Events("box:").isEmpty());
    EXPECT_TRUE(m_reporter.Events("error:").isEmpty());
    ExpectAllFree();
}

TEST_F(DownloadTest, EachLineIsInTheRecordsFileBeforeTheReaderLetsItsRecordGo) {
    AddRecords(3);
    std::mutex mutex;
    std::vector<int> linesAtAck;
    // The hook runs during the download, when an ACK arrives, while this test is still waiting in
    // Download(); hence the mutex.
    m_reader.SetAcknowledgeHook([&] {
        const int lines = static_cast<int>(RecordsFileBytes(m_today).count("\r\n"));
        const std::lock_guard lock(mutex);
        linesAtAck.push_back(lines);
    });
    Download();
    const std::lock_guard lock(mutex);
    // One more line at each ACK. A line still held in a buffer would give a smaller count, and its
    // record would already be gone from the reader.
    EXPECT_EQ(linesAtAck, (std::vector<int>{1, 2, 3}));
}

TEST_F(DownloadTest, APortAnotherOperationHasIsRefusedAndLeftToIt) {
    AddRecords(1);
    m_link->PortBusy = 1; // the reading of a medium, which takes no PortLock
    StartDownload();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // PortBusy stays 1 throughout, so the flag can fall only if the worker gives up instead of
    // waiting. The deadline keeps a worker that does wait from hanging the test.
    while (m_link->WorkerRunning && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(m_link->WorkerRunning) << "the download waited for the port";
    // The worker must not reset a flag that another operation set.
    EXPECT_EQ(m_link->PortBusy, 1);
    m_link->PortBusy = 0;
    WaitForDownloadEnd();

    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD STATUS ERROR"});
    EXPECT_EQ(m_reporter.Events("box:"), QStringList{"box:Reader is busy or not connected."});
    EXPECT_EQ(m_reporter.Events("state:"), QStringList{"state:error"});
    EXPECT_TRUE(m_reader.Received().empty());
    EXPECT_EQ(m_reader.RecordsLeft(), 1u);
    ExpectAllFree();
}

TEST_F(DownloadTest, EmptyReaderCreatesTheFileAndPostsNothing) {
    Download();

    // The file is opened before the reader is asked anything, so it exists, empty, even when there
    // is nothing to download.
    EXPECT_TRUE(QFile::exists(CRecordsFile::PathFor(m_env.programFolder(), m_today)));
    EXPECT_TRUE(RecordsFileBytes(m_today).isEmpty());
    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD NO REGS"});
    EXPECT_EQ(m_reporter.Events("state:"), (QStringList{"state:busy", "state:idle"}));
    EXPECT_TRUE(m_reporter.Events("progress:").isEmpty());
    EXPECT_EQ(m_reader.Received(), Wake + StatusRequest);
    ExpectAllFree();
}

TEST_F(DownloadTest, CrcErrorAtRecordTwoKeepsTheFirst) {
    const auto first = MakeRecord(1, 7);
    m_reader.AddRecord(first);
    std::string bad = CFakeReader::EncodeRecord(MakeRecord(2, 8));
    // Changes the last character whatever it is, and to a valid hex digit, so that the length
    // stays right and only the CRC check fails.
    bad.back() = bad.back() == '0' ? '1' : '0';
    m_reader.AddRawRecord(bad);
    Download();

    EXPECT_EQ(StoredRegs(), std::vector<StoredReg>{Stored(first, "01A3")});
    EXPECT_EQ(RecordsFileBytes(m_today).toStdString(), Line(first));
    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD ERROR"});
    EXPECT_EQ(m_reporter.Events("text:"), QStringList{"text:CRC Error"});
    EXPECT_EQ(m_reporter.Events("box:"), QStringList{"box:CRC Error"});
    // The failing record is not acknowledged.
    EXPECT_EQ(m_reader.Received(), Wake + StatusRequest + RecordRequest + Ack + RecordRequest);
    ExpectAllFree();
}

TEST_F(DownloadTest, StopTakesEffectAfterTheCurrentRecord) {
    const auto records = AddRecords(3);
    // Set before the start, and still one record is read, stored and acknowledged: the flag is
    // looked at after a record, not before the first.
    m_link->Abort = true;
    Download();

    EXPECT_EQ(StoredRegs(), std::vector<StoredReg>{Stored(records[0], "01A3")});
    EXPECT_EQ(RecordsFileBytes(m_today).toStdString(), Line(records[0]));
    // The ACK is the last byte on the line: the reader's side may still be reading it.
    const std::string sent = Wake + StatusRequest + RecordRequest + Ack;
    EXPECT_TRUE(m_reader.WaitForReceived(sent.size(), 5000));
    EXPECT_EQ(m_reader.Received(), sent);
    EXPECT_EQ(m_reporter.Events("text:"), QStringList{"text:Aborted."});
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_TRUE(m_reporter.Events("box:").isEmpty());
    ExpectAllFree();
}

TEST_F(DownloadTest, ReaderHangingUpMidDownloadKeepsWhatWasAcknowledged) {
    const auto records = AddRecords(3);
    // Long pauses leave the test time to pull the plug between two records.
    QT71Timing timing = FastTiming();
    timing.sendPauseMs = 50;
    m_link->Protocol.SetTiming(timing);
    StartDownload();
    const std::string firstAcknowledged = Wake + StatusRequest + RecordRequest + Ack;
    // 3 + 4 + 4 + 1 = 12 bytes, up to the first ACK. If the ASSERT leaves the test here,
    // TearDown() still joins the worker.
    ASSERT_TRUE(m_reader.WaitForReceived(firstAcknowledged.size(), 5000));
    // The next request now takes the line down. This has to happen within the pause before the
    // second 'D', or that record would be delivered too.
    m_reader.SetBehaviour('D', CFakeReader::Behaviour::HangUp);
    WaitForDownloadEnd();

    EXPECT_EQ(StoredRegs(), std::vector<StoredReg>{Stored(records[0], "01A3")});
    EXPECT_EQ(RecordsFileBytes(m_today).toStdString(), Line(records[0]));
    EXPECT_EQ(m_reader.Received(), firstAcknowledged + RecordRequest);
    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD ERROR"});
    EXPECT_EQ(m_reporter.Events("box:"), QStringList{"box:Read error"});
    EXPECT_EQ(m_reporter.Events("progress:"), QStringList{"progress:3"});
    EXPECT_EQ(m_reporter.Events("hide").size(), 1);
    ExpectAllFree();
}

struct StatusFailureCase {
    const char* name;
    bool silent;        // the reader does not answer the status
    const char* serial; // the reader's serial number
    const char* box;
};

// A case prints as its name, so that its test's name stays the same from build to build.
void PrintTo(const StatusFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class StatusFailureTest : public DownloadTest,
                          public ::testing::WithParamInterface<StatusFailureCase> {};

TEST_P(StatusFailureTest, NoRecordIsAskedFor) {
    const StatusFailureCase& c = GetParam();
    // The waiting record gives the missing 'D' its meaning: with an empty reader none would be
    // sent anyway.
    AddRecords(1);
    CFakeReader::Status status;
    status.serial = c.serial;
    m_reader.SetStatus(status);
    if (c.silent)
        m_reader.SetBehaviour('S', CFakeReader::Behaviour::Silent);
    Download();

    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD STATUS ERROR"});
    EXPECT_EQ(m_reporter.Events("state:"), (QStringList{"state:busy", "state:error"}));
    EXPECT_EQ(m_reporter.Events("box:"), QStringList{QString("box:") + c.box});
    EXPECT_EQ(m_reader.CommandCount('D'), 0);
    EXPECT_TRUE(m_reporter.Events("progress:").isEmpty());
    EXPECT_EQ(m_reader.RecordsLeft(), 1u);
    ExpectAllFree();
}

INSTANTIATE_TEST_SUITE_P(Download, StatusFailureTest,
                         ::testing::Values(StatusFailureCase{"NoReader", true, "01A3",
                                                             "Reader is busy or not connected."},
                                           StatusFailureCase{"UnsupportedSerial", false, "2000",
                                                             "Unsupported device"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, SilentDownloadShowsNoBox) {
    m_reader.SetBehaviour('S', CFakeReader::Behaviour::Silent);
    // True is the download's own silent flag, which holds back the box while the log line still
    // comes. The reader's Silent behaviour is a separate thing.
    Download(true);

    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD STATUS ERROR"});
    EXPECT_TRUE(m_reporter.Events("box:").isEmpty());
    ExpectAllFree();
}

TEST_F(DownloadTest, RecordWithMonthZeroIsNotStoredTheOthersAre) {
    const auto first = MakeRecord(1, 1);
    auto broken = MakeRecord(2, 2);
    // Month 0 makes no valid date. The record still passes its CRC check, so the worker takes and
    // acknowledges it, and only the writer turns it down.
    broken.month = 0;
    const auto third = MakeRecord(3, 3);
    m_reader.AddRecord(first);
    m_reader.AddRecord(broken);
    m_reader.AddRecord(third);
    Download();

    EXPECT_EQ(StoredRegs(), (std::vector<StoredReg>{Stored(first, "01A3"), Stored(third, "01A3")}));
    EXPECT_EQ(m_reporter.Events("error:").size(), 1);
    // The reader has let go of it: the records file keeps it for the records import.
    EXPECT_EQ(RecordsFileBytes(m_today).toStdString(), Line(first) + Line(broken) + Line(third));
    EXPECT_EQ(m_reporter.Events("step").size(), 3);
    ExpectAllFree();
}

TEST_F(DownloadTest, SameRegistrationsDownloadedTwiceAreStoredOnce) {
    const auto records = AddRecords(2);
    Download();
    for (const auto& record : records)
        m_reader.AddRecord(record);
    Download();

    // Registrations already stored are passed over without an error, so a download can be
    // repeated.
    EXPECT_EQ(StoredRegs().size(), 2u);
    EXPECT_TRUE(m_reporter.Events("error:").isEmpty());
    ExpectAllFree();
}

TEST_F(DownloadTest, EachDownloadAppendsToTheFileOfItsOwnMonth) {
    const auto january = MakeRecord(1, 1);
    const auto february = MakeRecord(2, 2);
    m_today = QDate(2027, 1, 31);
    // The file goes by m_today, not by the record's own date: both records are dated December 2026
    // and still land in the files of January and February 2027.
    m_reader.AddRecord(january);
    Download();
    m_today = QDate(2027, 2, 1);
    m_reader.AddRecord(february);
    Download();
    m_reader.AddRecord(january);
    Download();

    EXPECT_EQ(RecordsFileBytes(QDate(2027, 1, 1)).toStdString(), Line(january));
    EXPECT_EQ(RecordsFileBytes(QDate(2027, 2, 1)).toStdString(), Line(february) + Line(january));
}

TEST_F(DownloadTest, RecordsFileThatCannotBeOpenedEndsBeforeAnyRecord) {
    AddRecords(1);
    m_recordsFolder = m_env.root() + "/no such folder/";
    Download();

    // Not even the wake nulls went out: a record whose line cannot be written must not be taken
    // from the reader.
    EXPECT_TRUE(m_reader.Received().empty());
    EXPECT_EQ(m_reader.RecordsLeft(), 1u);
    EXPECT_EQ(LogLines(), QStringList{"DOWNLOAD ERROR"});
    EXPECT_EQ(m_reporter.Events("state:"), QStringList{"state:error"});
    const QStringList boxes = m_reporter.Events("box:");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("no such folder/Brisel-2026-12.txt")) << boxes[0].toStdString();
    ExpectAllFree();
}

TEST_F(DownloadTest, DownloadAfterTheDatabaseWasReconnectedIsStored) {
    const auto first = MakeRecord(1, 1);
    m_reader.AddRecord(first);
    Download();
    // The writer has been running again since the first download ended, so the connection closes
    // and opens under it, and it must store through the reopened one.
    s_database->Database()->Disconnect();
    s_database->Database()->Connect();
    const auto second = MakeRecord(2, 2);
    m_reader.AddRecord(second);
    Download();

    EXPECT_EQ(StoredRegs(),
              (std::vector<StoredReg>{Stored(first, "01A3"), Stored(second, "01A3")}));
    EXPECT_TRUE(m_reporter.Events("error:").isEmpty());
}

TEST_F(DownloadTest, WriterThatCannotStartReportsAndStillEndsTheDownload) {
    AddRecords(2);
    s_database->Database()->Disconnect();
    Download();
    // Restored before the checks, because s_database serves the whole suite and the tests that
    // follow need it connected.
    s_database->Database()->Connect();

    // One error for the whole download, not one per record. Both records still make their step and
    // have their line in the file.
    EXPECT_EQ(m_reporter.Events("error:").size(), 1);
    EXPECT_EQ(m_reporter.Events("hide").size(), 1);
    EXPECT_EQ(m_reporter.Events("step").size(), 2);
    EXPECT_EQ(RecordsFileBytes(m_today).count("\r\n"), 2);
    ExpectAllFree();
}

TEST_F(DownloadTest, RecordsKeepTheirReaderWhileTheWriterIsHeldUp) {
    const auto first = MakeRecord(1, 1);
    const auto second = MakeRecord(2, 2);
    {
        // An export holding the writer's lock while two readers are downloaded.
        std::lock_guard<std::recursive_mutex> exportRunning(m_regStoreLock);
        m_reader.AddRecord(first);
        StartDownload();
        // Only the worker is joined. WaitForDownloadEnd() would also stop the writer, which is
        // waiting for the lock held here, and neither side would go on.
        m_worker.Join();
        CFakeReader::Status other;
        // The serial changes while the first record is still unstored: a writer that took the
        // terminal from the link when storing would put both under 0B0B.
        other.serial = "0B0B";
        m_reader.SetStatus(other);
        m_reader.AddRecord(second);
        StartDownload();
        m_worker.Join();
    }
    WaitForDownloadEnd();

    EXPECT_EQ(StoredRegs(),
              (std::vector<StoredReg>{Stored(first, "01A3"), Stored(second, "0B0B")}));
    EXPECT_EQ(m_reporter.Rows(), (QStringList{QString("01A3 ") + MediaIdOf(first).c_str(),
                                              QString("0B0B ") + MediaIdOf(second).c_str()}));
    EXPECT_EQ(RecordsFileBytes(m_today).toStdString(), Line(first) + Line(second, "0B0B"));
}

} // namespace
