/*
 * Turns a registration into the values for one procedure call, cutting the serial number out of
 * the media ID and formatting the time as text.
 */
#include "export/ZRCallValues.h"

namespace {

constexpr qsizetype SerialStart = 6;
constexpr qsizetype SerialLength = 8;

} // namespace

std::optional<ZRCallValues> ZRCallValues::Make(const QString& mediaId, const CTimestamp& time,
                                               std::int32_t terminal, std::int32_t action) {
    // Needs at least 14 characters. "01A2B3C4D5E6F708" gives "C4D5E6F7"; an ID of 13 characters
    // gives nothing.
    if (mediaId.size() < SerialStart + SerialLength)
        return std::nullopt;
    const QString date = QString::asprintf("%04d-%02d-%02d", time.Year(), time.Month(), time.Day());
    return ZRCallValues{mediaId.mid(SerialStart, SerialLength),
                        date,
                        date + QString::asprintf(" %02d:%02d:00", time.Hours(), time.Minutes()),
                        QStringLiteral("999"),
                        terminal,
                        action};
}
