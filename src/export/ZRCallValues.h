#pragma once

#include "platform/db/CTimestamp.h"

#include <QString>

#include <cstdint>
#include <optional>

// The six values of one call of ZentraReports' procedure, which takes a registration.
struct ZRCallValues {
    // Characters 7 to 14 of the media ID: the four low bytes of the medium's serial number.
    QString medium;
    // "2024-01-31"
    QString date;
    // "2024-01-31 08:05:00": the minute of the registration, the seconds always 00.
    QString minute;
    // Always "999".
    QString constant;
    // ZentraReports' terminal number and action code.
    std::int32_t terminal = 0;
    std::int32_t action = 0;

    // Nothing when the media ID is too short to hold the serial number.
    static std::optional<ZRCallValues> Make(const QString& mediaId, const CTimestamp& time,
                                            std::int32_t terminal, std::int32_t action);
};
