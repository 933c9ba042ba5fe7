/*
 * Carries out the reader's commands over a serial port that the caller has opened: preamble first,
 * then the command letter, then an answer of fixed length. Send and ReadAnswer do the transport
 * for the commands, which map failures to codes of their own. GetStatus leaves its result in
 * m_status, which IsEmpty reads, and ReadRecord leaves the raw text in m_lastRecordText for its
 * keep callback. Clock, port resolver, log sink and timing can be replaced from outside.
 */
#include "terminal/CQT71A.h"

#include "platform/serial/PortDevice.h"
#include "terminal/QT71Wire.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <chrono>
#include <thread>

// The byte-by-byte trace of every answer; far too chatty to be on by default.
Q_LOGGING_CATEGORY(lcQT71Trace, "brisel.terminal.trace", QtWarningMsg)

namespace {

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

CQT71A::CQT71A() : m_resolver(DefaultPortDevice), m_clock(&QDateTime::currentDateTime) {}

CQT71A::~CQT71A() {
    Close();
}

void CQT71A::SetPortResolver(PortResolver resolver) {
    m_resolver = resolver ? std::move(resolver) : PortResolver(DefaultPortDevice);
}

void CQT71A::SetLogSink(LogSink sink) {
    m_log = std::move(sink);
}

void CQT71A::SetClock(Clock clock) {
    m_clock = std::move(clock);
}

void CQT71A::SetTiming(const QT71Timing& timing) {
    m_timing = timing;
}

int CQT71A::Open(int port, int baudRate, int byteSize, int parity, int stopBits) {
    Close();
    const int result = m_port.Open(m_resolver(port), baudRate, byteSize, parity, stopBits);
    // True after a full success only. A partly failed Open can leave the device open with this
    // flag false, so Close releases the port without asking the flag.
    m_portOpen = result == QT71Code::Ok;
    return result;
}

void CQT71A::Close() {
    m_port.Close();
    m_portOpen = false;
}

int CQT71A::Send(const std::string& text) {
    const std::string bytes = text.empty() ? std::string(3, '\0') : text;
    m_port.Purge();
    // A short write goes on with the bytes not yet written; starting again from the first
    // byte would put some of them on the line twice.
    std::size_t written = 0;
    // If the first write takes 2 of 3 bytes, the next starts at offset 2 with 1 byte. A write that
    // takes nothing uses up an attempt as well, so a dead line ends in Failed after 50 rounds,
    // each with its pause.
    for (int attempt = 0; attempt < m_writeAttempts && written < bytes.size(); ++attempt) {
        const long count = m_port.Write(bytes.data() + written, bytes.size() - written);
        if (count > 0)
            written += static_cast<std::size_t>(count);
        m_port.Drain();
        Sleep(m_timing.sendPauseMs);
    }
    return written == bytes.size() ? QT71Code::Ok : QT71Code::Send::Failed;
}

int CQT71A::SendPreamble() {
    return Send("   ");
}

int CQT71A::SendWakeNulls() {
    const int result = Send(std::string(3, '\0'));
    if (result != QT71Code::Ok)
        qCDebug(lcQT71Trace) << "Greska u slanju NULL karaktera";
    return result;
}

int CQT71A::ReadAnswer(std::string& out, int expected, int attempts) {
    constexpr std::size_t bufferSize = 1024;
    std::string received;
    // One attempt is one poll for a single byte, not for a whole answer: 32 expected bytes need at
    // least 32 attempts, and each poll that brings nothing costs one more.
    while (attempts > 0 && static_cast<int>(received.size()) != expected) {
        std::uint8_t byte = 0;
        if (m_port.ReadByte(byte, m_timing.readPollMs) == 1 && received.size() < bufferSize)
            received += static_cast<char>(byte);
        qCDebug(lcQT71Trace).noquote().nospace()
            << "Buff: " << QString::fromLatin1(QByteArray::fromStdString(received));
        // With expected at 1 a NAK still counts as Ok, which lets SetTime tell a refusal from
        // silence. With a longer answer it gives Incomplete and out holds the NAK, which
        // ReadRecord takes as the sign that no record is left.
        if (received.size() == 1 && received[0] == QT71Nak) {
            Log(QStringLiteral("Primljen NAK, prekidam citanje..."));
            break;
        }
        --attempts;
    }
    out = received;
    return static_cast<int>(received.size()) == expected ? QT71Code::Ok
                                                         : QT71Code::Read::Incomplete;
}

int CQT71A::SetTime() {
    const std::string request = BuildClockRequest(Now());
    if (SendPreamble() != QT71Code::Ok || Send("T") != QT71Code::Ok ||
        Send(request) != QT71Code::Ok)
        return QT71Code::SetTime::SendFailed;
    std::string answer;
    if (ReadAnswer(answer, 1, m_timing.readAttempts) != QT71Code::Ok)
        return QT71Code::SetTime::NoAnswer;
    if (answer[0] == QT71Nak)
        return QT71Code::SetTime::Nak;
    return answer[0] == QT71Ack ? QT71Code::Ok : QT71Code::SetTime::OtherAnswer;
}

int CQT71A::Pack() {
    return SimpleCommand('P');
}

int CQT71A::Reset() {
    return SimpleCommand('I');
}

int CQT71A::SimpleCommand(char letter) {
    if (SendPreamble() != QT71Code::Ok || Send(std::string(1, letter)) != QT71Code::Ok)
        return QT71Code::Command::SendFailed;
    std::string answer;
    if (ReadAnswer(answer, 1, m_timing.readAttempts) != QT71Code::Ok)
        return QT71Code::Command::NoAnswer;
    return answer[0] == QT71Ack ? QT71Code::Ok : QT71Code::Command::NoAck;
}

int CQT71A::GetStatus() {
    using Clock = std::chrono::steady_clock;
    // A steady clock, so setting the PC's time cannot stretch or cut the wait. The limit is tested
    // after a failed round, so at least one round is made and the total may run over the limit.
    const Clock::time_point start = Clock::now();
    std::string answer;
    for (;;) {
        const bool sent = SendPreamble() == QT71Code::Ok && Send("S") == QT71Code::Ok;
        const bool complete =
            ReadAnswer(answer, QT71StatusAnswerLength, m_timing.readAttempts) == QT71Code::Ok;
        if (sent && complete)
            break;
        if (Clock::now() - start > std::chrono::milliseconds(m_timing.statusTimeoutMs)) {
            Sleep(m_timing.statusGiveUpPauseMs);
            return QT71Code::Status::NoAnswer;
        }
    }
    return ParseStatusAnswer(answer, Now().date().year(), m_status);
}

int CQT71A::ReadRecord(RegRecord& record, const std::function<void()>& keep) {
    const int localYear = Now().date().year();
    if (SendPreamble() != QT71Code::Ok || Send("D") != QT71Code::Ok)
        return QT71Code::Record::SendFailed;
    std::string answer;
    if (ReadAnswer(answer, QT71RecordAnswerLength, m_timing.readAttempts) != QT71Code::Ok)
        return answer.size() == 1 && answer[0] == QT71Nak ? QT71Code::Record::NoMore
                                                          : QT71Code::Record::Incomplete;
    // Returns without an acknowledgement, so the reader does not drop the damaged record; keep is
    // not called and LastRecordText stays at the previous one.
    if (ParseRecordAnswer(answer, localYear, record) != QT71Code::Ok)
        return QT71Code::Record::CrcError;
    m_lastRecordText = QString::fromLatin1(answer);
    if (keep)
        keep();
    Send(std::string(1, QT71Ack));
    return QT71Code::Ok;
}

int CQT71A::IsEmpty() {
    if (GetStatus() != QT71Code::Ok)
        return QT71Code::Empty::Unknown;
    return m_status.recordsCount == 0 ? QT71Code::Empty::Yes : QT71Code::Empty::HasRecords;
}

void CQT71A::Log(const QString& line) const {
    if (m_log)
        m_log(line);
}

QDateTime CQT71A::Now() const {
    return m_clock();
}
