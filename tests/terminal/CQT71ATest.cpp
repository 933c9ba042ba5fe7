/*
 * Drives CQT71A, the protocol side of a reader link, over a device path that a fake reader
 * provides, and checks return codes, bytes on the line and log lines. A test tells the reader how
 * to answer a command and what records or status it holds, opens the port and calls the protocol.
 * The fixture replaces port lookup, clock, timing and log sink, so that neither hardware nor the
 * real date matters. A parameterised suite sets single commands against the reader's ways of
 * answering; the other tests look at sequences, retries and time-outs.
 */
#include "terminal/CQT71A.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "terminal/ReaderTime.h"

#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <ostream>

namespace {

using Behaviour = CFakeReader::Behaviour;
using SteadyClock = std::chrono::steady_clock;

const std::string Ack(1, CFakeReader::Ack);
// Month, day, hour, minute and second are single digits, so that a missing leading zero would show
// in the bytes sent.
const QDateTime FixedNow(QDate(2026, 3, 7), QTime(9, 5, 4));

class CQT71ATest : public testing::Test {
protected:
    CQT71ATest() {
        protocol.SetPortResolver([this](int port) {
            lastPort = port;
            return reader.DevicePath();
        });
        protocol.SetLogSink([this](const QString& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            log << line;
        });
        protocol.SetClock([] { return FixedNow; });
        protocol.SetTiming(FastTiming());
    }

    void Open() { ASSERT_EQ(protocol.Open(3, 9600, 8, 0, 0), 0); }

    // What went on the line once the reader has seen `count` bytes.
    std::string Line(std::size_t count) {
        // If the bytes do not come in time, what did arrive is returned and the caller's
        // comparison shows the difference.
        reader.WaitForReceived(count, 1000);
        return reader.Received();
    }

    QStringList Log() {
        std::lock_guard<std::mutex> lock(logMutex);
        return log;
    }

    // Declared before protocol and so destroyed after it: the device outlasts the object that
    // opened it.
    CFakeReader reader;
    CQT71A protocol;
    int lastPort = 0;
    std::mutex logMutex;
    QStringList log;
};

TEST_F(CQT71ATest, OpenResolvesThePortAndClosePutsItBack) {
    EXPECT_FALSE(protocol.IsOpen());
    Open();
    EXPECT_EQ(lastPort, 3);
    EXPECT_TRUE(protocol.IsOpen());

    CQT71A other;
    other.SetPortResolver([this](int) { return reader.DevicePath(); });
    EXPECT_EQ(other.Open(3, 9600, 8, 0, 0), QT71Code::Open::Failed) << "the port is taken";
    EXPECT_FALSE(other.IsOpen());

    protocol.Close();
    EXPECT_FALSE(protocol.IsOpen());
    EXPECT_EQ(other.Open(3, 9600, 8, 0, 0), 0);
    // The same arguments give Failed while the port is taken and StateNotSet once it is free:
    // opening comes first, the line settings after it.
    EXPECT_EQ(protocol.Open(3, 9600, 8, 0, 1), QT71Code::Open::Failed);
    other.Close();
    EXPECT_EQ(protocol.Open(3, 9600, 8, 0, 1), QT71Code::Open::StateNotSet) << "1.5 stop bits";
    // A port that opened but refused its settings has to be closed again before Open() returns.
    EXPECT_FALSE(protocol.IsOpen());
}

// Every command against every way the reader can answer.
struct OperationCase {
    // Becomes part of the test's name, where gtest takes only letters, digits and underscores and
    // no name twice.
    const char* name;
    int (*operation)(CQT71A&);
    // The command byte the behaviour applies to. IsEmpty() has none of its own: it asks for the
    // status, so its rows use 'S'.
    char command;
    Behaviour behaviour;
    int result;
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

int SetTimeOp(CQT71A& p) {
    return p.SetTime();
}
int PackOp(CQT71A& p) {
    return p.Pack();
}
int ResetOp(CQT71A& p) {
    return p.Reset();
}
int StatusOp(CQT71A& p) {
    return p.GetStatus();
}
int IsEmptyOp(CQT71A& p) {
    return p.IsEmpty();
}
int RecordOp(CQT71A& p) {
    RegRecord record;
    return p.ReadRecord(record);
}

class CQT71AResultTest : public CQT71ATest, public testing::WithParamInterface<OperationCase> {};

TEST_P(CQT71AResultTest, ResultByReaderBehaviour) {
    const OperationCase& c = GetParam();
    // Gives 'D' something to answer with and makes the status count one record, which the
    // IsEmptyWithRecords row depends on.
    reader.AddRecord(CFakeReader::Record{});
    reader.SetBehaviour(c.command, c.behaviour);
    Open();
    EXPECT_EQ(c.operation(protocol), c.result);
}

// SetTime() tells a NAK from another wrong byte, while Pack() and Reset() give NoAck for both. For
// a record a NAK is the regular end, NoMore; a garbled one gives CrcError and a cut or absent one
// Incomplete. GetStatus() gives Unsupported for garbage but NoAnswer for a NAK, a short answer,
// silence or a hang-up.
INSTANTIATE_TEST_SUITE_P(
    Operations, CQT71AResultTest,
    testing::Values(
        OperationCase{"SetTimeAck", SetTimeOp, 'T', Behaviour::Answer, 0},
        OperationCase{"SetTimeNak", SetTimeOp, 'T', Behaviour::Nak, QT71Code::SetTime::Nak},
        OperationCase{"SetTimeOtherByte", SetTimeOp, 'T', Behaviour::Garbage,
                      QT71Code::SetTime::OtherAnswer},
        OperationCase{"SetTimeSilent", SetTimeOp, 'T', Behaviour::Silent,
                      QT71Code::SetTime::NoAnswer},
        OperationCase{"SetTimeHangUp", SetTimeOp, 'T', Behaviour::HangUp,
                      QT71Code::SetTime::NoAnswer},
        OperationCase{"PackAck", PackOp, 'P', Behaviour::Answer, 0},
        OperationCase{"PackNak", PackOp, 'P', Behaviour::Nak, QT71Code::Command::NoAck},
        OperationCase{"PackOtherByte", PackOp, 'P', Behaviour::Garbage, QT71Code::Command::NoAck},
        OperationCase{"PackSilent", PackOp, 'P', Behaviour::Silent, QT71Code::Command::NoAnswer},
        OperationCase{"ResetAck", ResetOp, 'I', Behaviour::Answer, 0},
        OperationCase{"ResetNak", ResetOp, 'I', Behaviour::Nak, QT71Code::Command::NoAck},
        OperationCase{"ResetOtherByte", ResetOp, 'I', Behaviour::Garbage, QT71Code::Command::NoAck},
        OperationCase{"ResetSilent", ResetOp, 'I', Behaviour::Silent, QT71Code::Command::NoAnswer},
        OperationCase{"StatusAnswer", StatusOp, 'S', Behaviour::Answer, 0},
        OperationCase{"StatusGarbage", StatusOp, 'S', Behaviour::Garbage,
                      QT71Code::Status::Unsupported},
        OperationCase{"StatusNak", StatusOp, 'S', Behaviour::Nak, QT71Code::Status::NoAnswer},
        OperationCase{"StatusShort", StatusOp, 'S', Behaviour::Short, QT71Code::Status::NoAnswer},
        OperationCase{"StatusSilent", StatusOp, 'S', Behaviour::Silent, QT71Code::Status::NoAnswer},
        OperationCase{"StatusHangUp", StatusOp, 'S', Behaviour::HangUp, QT71Code::Status::NoAnswer},
        OperationCase{"RecordAnswer", RecordOp, 'D', Behaviour::Answer, 0},
        OperationCase{"RecordNak", RecordOp, 'D', Behaviour::Nak, QT71Code::Record::NoMore},
        OperationCase{"RecordWrongCrc", RecordOp, 'D', Behaviour::WrongCrc,
                      QT71Code::Record::CrcError},
        OperationCase{"RecordGarbage", RecordOp, 'D', Behaviour::Garbage,
                      QT71Code::Record::CrcError},
        OperationCase{"RecordShort", RecordOp, 'D', Behaviour::Short, QT71Code::Record::Incomplete},
        OperationCase{"RecordSilent", RecordOp, 'D', Behaviour::Silent,
                      QT71Code::Record::Incomplete},
        OperationCase{"RecordHangUp", RecordOp, 'D', Behaviour::HangUp,
                      QT71Code::Record::Incomplete},
        OperationCase{"IsEmptyWithRecords", IsEmptyOp, 'S', Behaviour::Answer,
                      QT71Code::Empty::HasRecords},
        OperationCase{"IsEmptySilent", IsEmptyOp, 'S', Behaviour::Silent, QT71Code::Empty::Unknown},
        OperationCase{"IsEmptyUnsupported", IsEmptyOp, 'S', Behaviour::Garbage,
                      QT71Code::Empty::Unknown}),
    [](const testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST_F(CQT71ATest, CommandsWithoutAnOpenPortFailToSend) {
    QT71Timing timing = FastTiming();
    timing.sendPauseMs = 0;
    protocol.SetTiming(timing);
    RegRecord record;
    EXPECT_EQ(protocol.SendWakeNulls(), QT71Code::Send::Failed);
    EXPECT_EQ(protocol.SetTime(), QT71Code::SetTime::SendFailed);
    EXPECT_EQ(protocol.Pack(), QT71Code::Command::SendFailed);
    EXPECT_EQ(protocol.Reset(), QT71Code::Command::SendFailed);
    EXPECT_EQ(protocol.ReadRecord(record), QT71Code::Record::SendFailed);
    // A failed send shows here as NoAnswer, as if the reader had kept silent, and IsEmpty() makes
    // Unknown of it.
    EXPECT_EQ(protocol.GetStatus(), QT71Code::Status::NoAnswer);
    EXPECT_EQ(protocol.IsEmpty(), QT71Code::Empty::Unknown);
    EXPECT_EQ(reader.Received(), "");
}

TEST_F(CQT71ATest, WireBytesOfTheSimpleCommands) {
    Open();
    EXPECT_EQ(protocol.SendWakeNulls(), 0);
    // Built by count, since a literal made of nulls would end at its first one.
    EXPECT_EQ(Line(3), std::string(3, '\0'));
    reader.ClearReceived();

    EXPECT_EQ(protocol.Pack(), 0);
    EXPECT_EQ(protocol.Reset(), 0);
    EXPECT_EQ(protocol.GetStatus(), 0);
    // Three commands of four bytes, three spaces and a letter each, with nothing between them: 3 *
    // 4 = 12.
    EXPECT_EQ(Line(12), "   P   I   S");
}

TEST_F(CQT71ATest, SetTimeSendsTheClockOfThePc) {
    Open();
    EXPECT_EQ(protocol.SetTime(), 0);
    // Three spaces, the T and 14 characters make 18 bytes. Among them 0307090504 is 7 March,
    // 09:05:04, from FixedNow.
    EXPECT_EQ(Line(18), "   T0203070905047E");
    EXPECT_EQ(reader.LastClockRequest(), "0203070905047E");
}

TEST_F(CQT71ATest, StatusIsReadIntoTheStatusBlock) {
    CFakeReader::Status sent;
    sent.recordsCount = 25;
    sent.totallingCount = 7;
    reader.SetStatus(sent);
    Open();
    ASSERT_EQ(protocol.GetStatus(), 0);
    const TerminalStatus& status = protocol.Status();
    EXPECT_EQ(status.recordsCount, 25);
    EXPECT_EQ(status.totallingCount, 7);
    // The year rebuilt from the PC's year 2026.
    EXPECT_EQ(ReaderTime(status), "2024-03-07 09:05:00");
    EXPECT_EQ(status.version, "V12");
    EXPECT_EQ(status.serial, "01A3");
}

TEST_F(CQT71ATest, StatusIsAskedForAgainUntilComplete) {
    QT71Timing timing = FastTiming();
    timing.statusTimeoutMs = 30000; // never reached: two short answers each wait a full read
    protocol.SetTiming(timing);
    // The first two answers are cut short and the third is whole, hence the three commands counted
    // below.
    reader.SetBehaviour('S', Behaviour::Short, 2);
    Open();
    EXPECT_EQ(protocol.GetStatus(), 0);
    EXPECT_EQ(reader.CommandCount('S'), 3);
    EXPECT_EQ(protocol.Status().serial, "01A3");
}

TEST_F(CQT71ATest, StatusGivesUpAfterItsTimeOutAndPause) {
    QT71Timing timing = FastTiming();
    timing.statusTimeoutMs = 400;
    timing.statusGiveUpPauseMs = 100;
    timing.readAttempts = 50;
    protocol.SetTiming(timing);
    reader.SetBehaviour('S', Behaviour::Silent);
    Open();
    const auto start = SteadyClock::now();
    EXPECT_EQ(protocol.GetStatus(), QT71Code::Status::NoAnswer);
    const auto elapsed = SteadyClock::now() - start;
    // 400 ms of asking plus the 100 ms pause after giving up make the lower bound; the upper one
    // is three times that.
    EXPECT_GE(elapsed, std::chrono::milliseconds(500));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    // The attempts of one read run out before the status time-out does, so the command goes out
    // again.
    EXPECT_GE(reader.CommandCount('S'), 2);
}

TEST_F(CQT71ATest, UnsupportedSerialKeepsTheStatusFilled) {
    CFakeReader::Status sent;
    sent.serial = "2000";
    reader.SetStatus(sent);
    Open();
    EXPECT_EQ(protocol.GetStatus(), QT71Code::Status::Unsupported);
    EXPECT_EQ(protocol.Status().serial, "2000");
    // The status block is filled, yet IsEmpty() draws no conclusion from the count of an
    // unsupported device.
    EXPECT_EQ(protocol.IsEmpty(), QT71Code::Empty::Unknown);
}

TEST_F(CQT71ATest, IsEmptyFollowsTheRecordsCount) {
    Open();
    EXPECT_EQ(protocol.IsEmpty(), QT71Code::Empty::Yes);
    // The second call must ask the reader again; an answer kept from the first would still be Yes.
    reader.AddRecord(CFakeReader::Record{});
    EXPECT_EQ(protocol.IsEmpty(), QT71Code::Empty::HasRecords);
}

// Three records, each acknowledged once, then the reader's NAK.
TEST_F(CQT71ATest, DownloadAcknowledgesEachGoodRecord) {
    for (int i = 0; i < 3; ++i) {
        CFakeReader::Record sent;
        sent.rom[1] = static_cast<std::uint8_t>(i);
        sent.totaliser = 100 + i;
        reader.AddRecord(sent);
    }
    Open();
    std::vector<RegRecord> records;
    RegRecord record;
    int result = 0;
    // ReadRecord() sends the ACK itself on success, so the loop only has to call it again; the
    // first nonzero code ends it.
    while ((result = protocol.ReadRecord(record)) == 0)
        records.push_back(record);
    EXPECT_EQ(result, QT71Code::Record::NoMore);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].totaliser, 102);
    // The ID is the ROM back to front: rom[0] is 01 and rom[1] is 02 here, so it ends in 0201. The
    // record text keeps the order sent, which puts rom[1] at characters 2 and 3.
    EXPECT_EQ(records[2].mediaId, "EFCDAB8967450201");
    EXPECT_EQ(protocol.LastRecordText().size(), 32);
    EXPECT_EQ(protocol.LastRecordText().mid(2, 2), "02");
    // 3 * (4 + 1) + 4 = 19 bytes. The last request is the one answered with NAK and gets no ACK.
    EXPECT_EQ(Line(19), "   D" + Ack + "   D" + Ack + "   D" + Ack + "   D");
    EXPECT_EQ(reader.RecordsLeft(), 0u);
    EXPECT_TRUE(Log().contains("Primljen NAK, prekidam citanje..."));
}

TEST_F(CQT71ATest, RecordWithWrongCrcIsNotAcknowledgedNorKept) {
    reader.AddRecord(CFakeReader::Record{});
    reader.AddRecord(CFakeReader::Record{});
    Open();
    RegRecord record;
    ASSERT_EQ(protocol.ReadRecord(record), 0);
    const QString lastGood = protocol.LastRecordText();

    reader.SetBehaviour('D', Behaviour::WrongCrc, 1);
    RegRecord untouched;
    EXPECT_EQ(protocol.ReadRecord(untouched), QT71Code::Record::CrcError);
    EXPECT_TRUE(untouched.mediaId.isEmpty());
    EXPECT_EQ(protocol.LastRecordText(), lastGood);
    // The first record went with its ACK; the second stays in the reader and can be asked for
    // again.
    EXPECT_EQ(reader.RecordsLeft(), 1u);
    EXPECT_EQ(Line(9), "   D" + Ack + "   D");
    EXPECT_FALSE(reader.WaitForReceived(10, 50)) << "no ACK after a bad CRC";
}

TEST_F(CQT71ATest, NakEndsTheReadAtOnce) {
    QT71Timing timing = FastTiming();
    timing.readPollMs = 2;
    timing.readAttempts = 1000; // two seconds if the NAK did not end the read
    protocol.SetTiming(timing);
    Open();
    RegRecord record;
    const auto start = SteadyClock::now();
    EXPECT_EQ(protocol.ReadRecord(record), QT71Code::Record::NoMore);
    EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(Log(), QStringList{"Primljen NAK, prekidam citanje..."});
}

TEST_F(CQT71ATest, SendContinuesAShortWrite) {
    std::string text;
    // Running numbers make a lost, doubled or swapped piece show; one character repeated
    // throughout would hide a swap.
    for (int i = 0; text.size() < 256 * 1024; ++i)
        text += std::to_string(i) + ";";
    QT71Timing timing = FastTiming();
    timing.sendPauseMs = 20; // 50 writes give the reader a second to keep up
    protocol.SetTiming(timing);
    Open();
    EXPECT_EQ(protocol.Send(text), 0);
    EXPECT_EQ(Line(text.size()), text);
}

} // namespace
