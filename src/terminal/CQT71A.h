#pragma once

#include "platform/serial/CSerialPort.h"
#include "terminal/QT71Codes.h"
#include "terminal/QT71Timing.h"
#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <string>

// Speaks to one QT-71 reader terminal over a serial line. Not thread-safe: the callers
// serialise their use of it (PortLock, the port-busy flag). Every operation returns one
// of the codes in QT71Code.
class CQT71A {
public:
    // COM number -> device path.
    using PortResolver = std::function<std::string(int port)>;
    // Takes the protocol's own lines for the action log; may be called from any thread.
    using LogSink = std::function<void(const QString& line)>;
    // The PC's local time; the year of a record and the clock request depend on it.
    using Clock = std::function<QDateTime()>;

    CQT71A();
    virtual ~CQT71A();

    CQT71A(const CQT71A&) = delete;
    CQT71A& operator=(const CQT71A&) = delete;

    void SetPortResolver(PortResolver resolver);
    void SetLogSink(LogSink sink);
    void SetClock(Clock clock);
    void SetTiming(const QT71Timing& timing);

    // parity and stopBits are the DCB codes: parity 0 none, 1 odd, 2 even, 3 mark, 4 space;
    // stop bits 0 one, 1 one and a half, 2 two. Returns 0, -1, -2 or -3 (QT71Code::Open).
    // After -2 or -3 the device stays open until Close.
    int Open(int port, int baudRate, int byteSize, int parity, int stopBits);
    void Close();
    bool IsOpen() const { return m_portOpen; }

    // 0 when every byte went out, else -1. An empty text sends three NUL bytes.
    int Send(const std::string& text);
    int SendPreamble();
    int SendWakeNulls();
    // 0 when exactly `expected` bytes arrived; a lone NAK ends the read at once.
    int ReadAnswer(std::string& out, int expected, int attempts);

    int SetTime();   // QT71Code::SetTime
    int Pack();      // QT71Code::Command
    int Reset();     // QT71Code::Command
    int GetStatus(); // 0 or QT71Code::Status; fills Status()
    // 0 or QT71Code::Record. A good record is kept first (`keep`, when given, with
    // LastRecordText() already set) and acknowledged after: the reader drops what it has had
    // acknowledged.
    int ReadRecord(RegRecord& record, const std::function<void()>& keep = {});
    int IsEmpty(); // QT71Code::Empty

    const TerminalStatus& Status() const { return m_status; }
    // The 32 characters of the last record that passed its checksum, as received.
    const QString& LastRecordText() const { return m_lastRecordText; }

private:
    int SimpleCommand(char letter);
    void Log(const QString& line) const;
    QDateTime Now() const;

    QString m_lastRecordText;
    TerminalStatus m_status;
    bool m_portOpen = false;
    int m_writeAttempts = 50;
    CSerialPort m_port;

    PortResolver m_resolver;
    LogSink m_log;
    Clock m_clock;
    QT71Timing m_timing;
};
