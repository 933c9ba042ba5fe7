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
    CPortBusyGuard busy(*this);
    int result = WakeTerminal();
    if (result == 0) {
        OpenPort();
        result = (Protocol.*command)();
    }
    return result;
}

void CTerminalLink::WaitUntilClear(const std::atomic<int>& flag) {
    while (flag != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void CTerminalLink::Log(const QString& line) const {
    if (m_log)
        m_log(line);
}
