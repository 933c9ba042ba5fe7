/*
 * Formats a timestamp to the second; ten-thousandths are dropped, not rounded.
 */
#include "platform/db/TimestampText.h"

QString TimestampText(const CTimestamp& time) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                             time.Hours(), time.Minutes(), time.Seconds());
}
