#include "import/ImportMediaId.h"

#include <gtest/gtest.h>

namespace {

struct MediaCase {
    const char* field;
    MediaType type;
    const char* stored; // nullptr: the row is skipped
};

const MediaCase Cases[] = {
    // The short form printed on a medium, widened with the family of the medium type.
    {"12345678", MediaType::IButton, "4E00001234567801"},
    {"12345678", MediaType::RfCard, "4000001234567844"},
    {"12345678", MediaType::MagneticCard, "0900001234567802"},
    {"deadbeef", MediaType::RfCard, "0A0000DEADBEEF44"},
    // Without the CRC pair: only the pair is put in front, whatever the medium type.
    {"00001234567801", MediaType::RfCard, "4E00001234567801"},
    {"0000abcdef0101", MediaType::IButton, "2C0000ABCDEF0101"},
    // The full form is checked and kept, in capitals.
    {"4E00001234567801", MediaType::IButton, "4E00001234567801"},
    {"4e00001234567801", MediaType::RfCard, "4E00001234567801"},
    {"4F00001234567801", MediaType::IButton, nullptr},
    {"4E00001234567802", MediaType::IButton, nullptr},
    // Anything but hexadecimal digits is no medium, though its length fits.
    {"Media ID", MediaType::IButton, nullptr},
    {"1234567G", MediaType::IButton, nullptr},
    {"\"123456\"", MediaType::IButton, nullptr},
    {"0000123456780-", MediaType::IButton, nullptr},
    {"GG00001234567801", MediaType::IButton, nullptr},
    // Other lengths, blanks and quotes included.
    {"", MediaType::IButton, nullptr},
    {"1234567", MediaType::IButton, nullptr},
    {" 12345678", MediaType::IButton, nullptr},
    {"12345678 ", MediaType::IButton, nullptr},
    {"\"12345678\"", MediaType::IButton, nullptr},
    {"000012345678011", MediaType::IButton, nullptr},
    {"4E000012345678010", MediaType::IButton, nullptr},
};

TEST(ImportMediaId, CompletesChecksOrSkipsTheFieldByItsLength) {
    for (const MediaCase& test : Cases) {
        const std::optional<QString> stored =
            ImportMediaId(QString::fromUtf8(test.field), test.type);
        if (test.stored)
            EXPECT_EQ(stored.value_or("<skipped>").toStdString(), test.stored) << test.field;
        else
            EXPECT_FALSE(stored) << test.field << " gave " << stored->toStdString();
    }
}

} // namespace
