#pragma once

#include <QString>
#include <cstdint>

// The reader terminal's status answer, decoded.
struct TerminalStatus {
    std::uint16_t year = 0; // full year, rebuilt from the terminal's year modulo 4
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint16_t recordsCount = 0;
    std::uint16_t totallingCount = 0;
    QString version; // 3 characters as sent
    QString serial;  // 4 hex characters as sent: the terminal ID (TERM_ID)
};
