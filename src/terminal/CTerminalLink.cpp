/*
 * Opens the line to the reader and shares it out between operations. A command takes two openings,
 * first at 300 baud for the wake-up and then with the line settings; PortBusy stays up after the
 * wake-up until the operation that uses the port clears it.
 */
#include "terminal/CTerminalLink.h"

#include "terminal/CPortBusyGuard.h"

#include <chrono>
#include <thread>

CTerminalLink::CTerminalLink(std::recursive_mutex& portLock, LogSink log)
    : PortLock(portLock), m_log(std::move(log)) {
    Protocol.SetLogSink(m_log);
}

int CTerminalLink::WakeTerminal() {
    PortBusy = 1;
    Protocol.Open(Port.port, 300, Port.byteSize, Port.parity, Port.stopBits);
    const int sent = Protocol.SendWakeNulls();
    Protocol.Close();
    return sent;
}

void CTerminalLink::OpenPort() {
    Protocol.Open(Port.port, Port.baud, Port.byteSize, Port.parity, Port.stopBits);
}

int CTerminalLink::Run(int (CQT71A::*command)()) {
    // Made before the wake-up, which raises PortBusy, so that a failed wake-up clears the flag
    // too.
    CPortBusyGuard busy(*this);
    int result = WakeTerminal();
    if (result == 0) {
        OpenPort();
        result = (Protocol.*command)();
    }
    return result;
}

namespace {

void PollUntil(const std::function<bool()>& done) {
    while (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace

void CTerminalLink::WaitUntilClear(const std::atomic<int>& flag) {
    PollUntil([&flag] { return flag == 0; });
}

bool CTerminalLink::TakePort() {
    // A failed exchange writes the flag's present value into free, so each try needs a fresh 0.
    int free = 0;
    return PortBusy.compare_exchange_strong(free, 1);
}

void CTerminalLink::WaitToTakePort() {
    PollUntil([this] { return TakePort(); });
}

void CTerminalLink::Log(const QString& line) const {
    if (m_log)
        m_log(line);
}
