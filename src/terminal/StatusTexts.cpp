/*
 * Formats a decoded status for display, padding the numbers with zeros.
 */
#include "terminal/StatusTexts.h"

#include "common/MediaId.h"
#include "terminal/TerminalStatus.h"

StatusTexts StatusTexts::From(const TerminalStatus& status) {
    StatusTexts texts;
    texts.date = QString::asprintf("%02d.%02d.%02d.", status.day, status.month, status.year);
    texts.time = QString::asprintf("%02d:%02d:%02d", status.hour, status.minute, status.second);
    // Four digits are enough for a parsed status: the count is a 16-bit value divided by 16, so at
    // most 4095.
    texts.records = QString::asprintf("%04d", status.recordsCount);
    texts.totalling = QString::asprintf("%05d", status.totallingCount);
    texts.version = status.version;
    texts.serial = QString::number(ParseHex(0, 4, status.serial)) + " (0x" + status.serial + ")";
    texts.terminalId = status.serial;
    return texts;
}
