/*
 * Checks how a decoded status becomes the texts shown for it, by comparing each text from
 * StatusTexts::From with a literal one.
 */
#include "terminal/StatusTexts.h"

#include "terminal/TerminalStatus.h"

#include <gtest/gtest.h>

namespace {

struct StatusCase {
    TerminalStatus status;
    StatusTexts expected;
};

TEST(StatusTexts, FormatsTheStatusAnswerWithFixedWidths) {
    // Both halves are filled by position, so reordering the fields of either struct breaks the
    // rows. Widths are minimums: 42 becomes 0042, while 65535 stays whole. The serial is
    // hexadecimal text, 2001 being 8193.
    const StatusCase cases[] = {
        {{2024, 5, 12, 7, 3, 9, 42, 1234, "V12", "2001"},
         {"12.05.2024.", "07:03:09", "0042", "01234", "V12", "8193 (0x2001)", "2001"}},
        {{2027, 12, 31, 23, 59, 59, 0, 0, "V07", "0000"},
         {"31.12.2027.", "23:59:59", "0000", "00000", "V07", "0 (0x0000)", "0000"}},
        {{2025, 1, 1, 0, 0, 0, 65535, 65535, "V12", "FFFF"},
         {"01.01.2025.", "00:00:00", "65535", "65535", "V12", "65535 (0xFFFF)", "FFFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.serial.toStdString());
        const StatusTexts texts = StatusTexts::From(c.status);
        EXPECT_EQ(texts.date, c.expected.date);
        EXPECT_EQ(texts.time, c.expected.time);
        EXPECT_EQ(texts.records, c.expected.records);
        EXPECT_EQ(texts.totalling, c.expected.totalling);
        EXPECT_EQ(texts.version, c.expected.version);
        EXPECT_EQ(texts.serial, c.expected.serial);
        EXPECT_EQ(texts.terminalId, c.expected.terminalId);
    }
}

} // namespace
