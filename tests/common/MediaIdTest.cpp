/*
 * Tests the checksum, the digit parsing and the steps that turn a short number into a full
 * 16-digit media id. An id is written as CRC pair, twelve-digit serial and family code, while the
 * CRC runs over the bytes from the other end, family code first. WidenShortMediaId yields the 14
 * digits without the CRC, CompleteMediaIdCrc puts the pair in front, and CheckMediaId accepts the
 * result.
 */
#include "common/MediaId.h"

#include <gtest/gtest.h>

TEST(Crc8, CheckValueAndRomOfShortForm) {
    std::uint8_t crc = 0;
    for (char c : std::string_view("123456789"))
        crc = Crc8Update(crc, std::uint8_t(c));
    EXPECT_EQ(crc, 0xA1);
    // The bytes come from the right end of 4E00001234567801: family 01, then the serial with its
    // low byte first, 78 56 34 12 00 00. The result 4E is the pair that leads the id.
    EXPECT_EQ(ComputeRomCrc({0x01, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00}), 0x4E);
}

// Parsing reports no error: a non-digit or a place past the end adds 0 but still shifts the value.
// Decimal "12" read from position 1 for three places gives 2, 0, 0, so 200; hex "G1" gives 0 * 16
// + 1.
TEST(DigitParsing, NonDigitsCountAsZero) {
    struct Case {
        bool hex;
        int pos;
        int count;
        const char* text;
        int value;
    } cases[] = {
        {true, 0, 2, "FF", 255},   {true, 0, 4, "1a2B", 0x1A2B}, {true, 0, 2, "G1", 1},
        {true, 0, 0, "FF", 0},     {true, 1, 3, "x7e0", 0x7E0},  {true, 2, 4, "AB", 0},
        {false, 2, 2, "0512", 12}, {false, 0, 3, "1x3", 103},    {false, 0, 2, " 9", 9},
        {false, 1, 3, "12", 200},
    };
    for (const Case& c : cases) {
        const QString wide = QString::fromLatin1(c.text);
        const std::string_view narrow(c.text);
        if (c.hex) {
            EXPECT_EQ(ParseHex(c.pos, c.count, wide), c.value) << c.text;
            EXPECT_EQ(ParseHex(c.pos, c.count, narrow), c.value) << c.text;
        } else {
            EXPECT_EQ(ParseDec(c.pos, c.count, wide), c.value) << c.text;
            EXPECT_EQ(ParseDec(c.pos, c.count, narrow), c.value) << c.text;
        }
    }
    EXPECT_EQ(HexDigit(u'\x0130'), 0); // a letter outside ASCII is no digit
    EXPECT_EQ(ParseHex(0, 2,
                       std::string_view("\xE8"
                                        "1")),
              1);
}

TEST(MediaId, ShortFormsCompleteByFamily) {
    struct Case {
        QLatin1String family;
        const char* completed;
    } cases[] = {
        {FamilyCodeIButton, "4E00001234567801"},
        {FamilyCodeRfCard, "4000001234567844"},
        {FamilyCodeMagneticCard, "0900001234567802"},
    };
    // The family code is among the checksummed bytes, so the same serial gets a different pair in
    // these three families: 4E, 40 and 09.
    for (const Case& c : cases) {
        const QString wide = WidenShortMediaId(QStringLiteral("12345678"), c.family);
        EXPECT_EQ(wide, QStringLiteral("000012345678") + c.family);
        const std::optional<QString> full = CompleteMediaIdCrc(wide);
        ASSERT_TRUE(full);
        EXPECT_EQ(*full, QLatin1String(c.completed));
        EXPECT_TRUE(CheckMediaId(*full));
    }
}

TEST(MediaId, CrcPairIsUpperCase) {
    const std::optional<QString> full = CompleteMediaIdCrc(QStringLiteral("0000ABCDEF0101"));
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, full->toUpper());
    EXPECT_TRUE(CheckMediaId(*full));
}

TEST(MediaId, CheckRefusesEveryChangedDigit) {
    const QString good = QStringLiteral("4E00001234567801");
    ASSERT_TRUE(CheckMediaId(good));
    EXPECT_TRUE(CheckMediaId(good.toLower()));
    // Places 0 and 1 alter the stored CRC, the others the data it covers. A CRC-8 catches a change
    // confined to one hex digit.
    for (int i = 0; i < good.size(); ++i) {
        QString changed = good;
        changed[i] = good[i] == u'0' ? u'1' : u'0';
        EXPECT_FALSE(CheckMediaId(changed)) << changed.toStdString();
    }
}

TEST(MediaId, NonHexOrWrongLengthRefused) {
    // Non-digits would count as 0 and pass the checksum.
    EXPECT_FALSE(CheckMediaId(QStringLiteral("GG00000000000000")));
    EXPECT_FALSE(CheckMediaId(QStringLiteral("00000000000000G0")));
    EXPECT_FALSE(CheckMediaId(QStringLiteral("4E000012345678010")));
    EXPECT_FALSE(CheckMediaId(QStringLiteral("4E0000123456780")));
    EXPECT_FALSE(CompleteMediaIdCrc(QStringLiteral("0000GGGGGGGG01")));
    EXPECT_FALSE(CompleteMediaIdCrc(QStringLiteral("00001234567801 ")));
    // A short form has to be widened first; completion does not do it.
    EXPECT_FALSE(CompleteMediaIdCrc(QStringLiteral("12345678")));
}
