/*
 * Checks the six values ZRCallValues::Make derives from a registration: eight characters of the
 * media ID, the date, the time cut to the minute, a constant, the terminal and the action. A table
 * of cases drives one loop, and a media ID too short for the cut yields an empty optional instead
 * of values.
 */
#include "export/ZRCallValues.h"
#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* mediaId;
    CTimestamp time;
    const char* medium; // nullptr: refused
    const char* date;
    const char* minute;
};

TEST(ZRCallValuesTest, SixValuesOfARegistration) {
    // In "A1000012345678F1" the first six characters and the last two fall away, leaving
    // "12345678". Thirteen characters are one too few and are refused.
    const Case cases[] = {
        {"A1000012345678F1",
         {2024, 1, 31, 8, 5, 0},
         "12345678",
         "2024-01-31",
         "2024-01-31 08:05:00"},
        // The seconds are dropped, never rounded.
        {"4E00001234567801",
         {2024, 1, 31, 8, 5, 59},
         "12345678",
         "2024-01-31",
         "2024-01-31 08:05:00"},
        {"0123456789ABCDEF",
         {2026, 12, 1, 23, 59, 59},
         "6789ABCD",
         "2026-12-01",
         "2026-12-01 23:59:00"},
        {"0000000000000001",
         {1999, 2, 3, 0, 0, 7},
         "00000000",
         "1999-02-03",
         "1999-02-03 00:00:00"},
        // Characters 7 to 14 are all a value needs.
        {"0123456789ABCD", {2024, 6, 1, 12, 0, 0}, "6789ABCD", "2024-06-01", "2024-06-01 12:00:00"},
        {"0123456789ABC", {2024, 6, 1}, nullptr, "", ""},
        {"12345678", {2024, 6, 1}, nullptr, "", ""},
        {"", {2024, 6, 1}, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mediaId);
        const auto values = ZRCallValues::Make(c.mediaId, c.time, 65535, 14);
        // A refused case has no values to look into, so the loop moves on before the optional is
        // dereferenced.
        if (!c.medium) {
            EXPECT_FALSE(values.has_value());
            continue;
        }
        ASSERT_TRUE(values.has_value());
        EXPECT_EQ(values->medium, c.medium);
        EXPECT_EQ(values->date, c.date);
        EXPECT_EQ(values->minute, c.minute);
        EXPECT_EQ(values->constant, "999");
        EXPECT_EQ(values->terminal, 65535);
        EXPECT_EQ(values->action, 14);
    }
}

} // namespace
