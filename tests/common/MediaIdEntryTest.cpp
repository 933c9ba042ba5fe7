#include "common/MediaIdEntry.h"

#include <gtest/gtest.h>

using Outcome = MediaIdEntry::Outcome;

TEST(MediaIdEntry, CompletesOrRefusesWhatWasTyped) {
    struct Case {
        const char* typed;
        Outcome outcome;
        const char* mediaId;
    } cases[] = {
        {"12345678", Outcome::Accepted, "4E00001234567801"},         // short form
        {"4E00001234567801", Outcome::Accepted, "4E00001234567801"}, // its full form
        {"4e00001234567801", Outcome::Accepted, "4E00001234567801"}, // in small letters
        {"abcdef01", Outcome::Accepted, "2C0000ABCDEF0101"},
        {"4F00001234567801", Outcome::CrcError, ""},
        {"4E00001234567802", Outcome::CrcError, ""}, // another family code, same CRC
        {"", Outcome::Malformed, ""},
        {"1234567", Outcome::Malformed, ""},
        {"123456789", Outcome::Malformed, ""},
        {"00001234567801", Outcome::Malformed, ""}, // 14 digits are for the imports only
        {"4E000012345678011", Outcome::Malformed, ""},
        {"1234 678", Outcome::Malformed, ""},
        {"GG00001234567801", Outcome::Malformed, ""},
        {"4E0000123456780G", Outcome::Malformed, ""},
        // U+FB00 is "FF" in full upper case: two digits in place of one letter.
        {"\xEF\xAC\x80"
         "345678",
         Outcome::Malformed, ""},
    };
    for (const Case& c : cases) {
        const MediaIdEntry entry = MediaIdEntry::Complete(QString::fromUtf8(c.typed));
        EXPECT_EQ(entry.outcome, c.outcome) << c.typed;
        EXPECT_EQ(entry.mediaId, QString::fromLatin1(c.mediaId)) << c.typed;
    }
}
