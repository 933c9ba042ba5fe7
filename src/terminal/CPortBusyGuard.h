#pragma once

#include "terminal/CTerminalLink.h"

// Closes the port and then clears the port-busy flag when the operation's scope is left, on
// every path: nobody else may reach the protocol object while it is still in use.
class CPortBusyGuard {
public:
    explicit CPortBusyGuard(CTerminalLink& link) : m_link(link) {}
    ~CPortBusyGuard() {
        m_link.Protocol.Close();
        m_link.PortBusy = 0;
    }

    CPortBusyGuard(const CPortBusyGuard&) = delete;
    CPortBusyGuard& operator=(const CPortBusyGuard&) = delete;

private:
    CTerminalLink& m_link;
};
