#pragma once

#include <QString>
#include <cstdint>

// One registration as downloaded from the reader terminal.
struct RegRecord {
    QString mediaId; // 16 upper-case hex digits, CRC byte first, family code last
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint8_t weekday = 0; // the terminal's weekday bits, carried but not used
    std::uint16_t totaliser = 0;
};
