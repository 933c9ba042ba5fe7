#pragma once

#include <QString>

#include <cstdint>

// A reader with its ZentraReports terminal number (0 to 65535).
struct ZRTerminal {
    QString readerId;
    QString readerName;
    std::int32_t number = 0;

    friend bool operator==(const ZRTerminal&, const ZRTerminal&) = default;
};
