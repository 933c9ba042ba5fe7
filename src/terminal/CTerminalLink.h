#pragma once

#include "terminal/CQT71A.h"
#include "terminal/PortSettings.h"

#include <QString>
#include <atomic>
#include <functional>
#include <mutex>

// The one connection to the reader and the flags its users share: the protocol object, the
// line settings, PortLock, the port-busy and medium-read flags and the download's own
// worker and abort flags. The flags only signal; the waiting sides poll them.
class CTerminalLink {
public:
    using LogSink = std::function<void(const QString& line)>;

    CTerminalLink(std::recursive_mutex& portLock, LogSink log);

    CTerminalLink(const CTerminalLink&) = delete;
    CTerminalLink& operator=(const CTerminalLink&) = delete;

    // Opens the port at 300 baud, sends the three NUL bytes of the wake-up and closes it
    // again; 0 sent, -1 not. Sets the port-busy flag, which the caller's guard clears.
    int WakeTerminal();
    // Opens the port with the line settings; a port that did not open fails the command.
    void OpenPort();
    // Wake-up, open, the command, close: the command's code, or the wake-up's when that
    // failed. The port is closed and the port-busy flag clear again afterwards.
    int Run(int (CQT71A::*command)());

    // Polls the flag every 100 ms until it is 0.
    static void WaitUntilClear(const std::atomic<int>& flag);
    // Sets the port-busy flag in one step; false, with the flag untouched, when another
    // operation has it.
    bool TakePort();
    // Polls every 100 ms until the port-busy flag can be taken, and takes it.
    void WaitToTakePort();

    void Log(const QString& line) const;

    CQT71A Protocol;
    PortSettings Port;
    std::recursive_mutex& PortLock;
    std::atomic<int> PortBusy{0};
    std::atomic<int> MediumRead{0};
    std::atomic<bool> WorkerRunning{false};
    std::atomic<bool> Abort{false};

private:
    LogSink m_log;
};
