/*
 * Tests the conversions between UTF-16 text and UTF-8 bytes at two levels. Utf8ToUtf16 and
 * Utf16ToUtf8 work on caller-owned buffers, move the source and target pointers forward and report
 * why they stopped. ToUtf8 and FromUtf8 work on whole strings and keep what came before the first
 * bad unit or NUL. ToWide and ToAnsiString also end at a NUL but do not stop at bad input: they
 * put a character in its place.
 */
#include "common/TextConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Taking unsigned char lets values such as 0xC3 stand in the braces, where a signed char would
// make them a narrowing error. Building from iterators keeps zero bytes, which a C string would
// end at.
std::string Bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// The length is passed explicitly, so a zero unit inside the list stays part of the text.
QString Units(std::initializer_list<char16_t> values) {
    return QString(reinterpret_cast<const QChar*>(values.begin()),
                   static_cast<qsizetype>(values.size()));
}

} // namespace

// One case for each UTF-8 length from one to four bytes. The pair D83D DE00 stands for 0x10000 +
// (0x3D << 10) + 0x200 = U+1F600, which takes four bytes.
TEST(ToUtf8, EncodesEveryLength) {
    struct Case {
        QString text;
        std::string utf8;
    } cases[] = {
        {QString(), ""},
        {QStringLiteral("Az"), "Az"},
        {Units({0x00E9}), Bytes({0xC3, 0xA9})},
        {Units({0x20AC}), Bytes({0xE2, 0x82, 0xAC})},
        {Units({0xD83D, 0xDE00}), Bytes({0xF0, 0x9F, 0x98, 0x80})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.text), c.utf8) << c.text.toStdString();
}

TEST(ToUtf8, StopsAtUnpairedSurrogateOrNul) {
    EXPECT_EQ(ToUtf8(Units({'a', 0xDC00, 'b'})), "a");
    // The high surrogate is followed by an ordinary letter, so it has no partner; the letter after
    // it is dropped as well.
    EXPECT_EQ(ToUtf8(Units({'a', 0xD800, 'b'})), "a");
    EXPECT_EQ(ToUtf8(Units({'a', 'b', 0xD800})), "ab"); // high surrogate as the last unit
    EXPECT_EQ(ToUtf8(Units({'a', 0, 'b'})), "a");
}

// Each U+00E9 takes two bytes, so 1100 characters must give 2200, and the way back must restore
// them all.
TEST(ToUtf8, LongTextIsNotCut) {
    const QString text(1100, QChar(0x00E9));
    const std::string utf8 = ToUtf8(text);
    ASSERT_EQ(utf8.size(), 2200u);
    EXPECT_EQ(FromUtf8(utf8), text);
}

TEST(FromUtf8, StopsAtFirstBadSequence) {
    struct Case {
        std::string bytes;
        QString text;
    } cases[] = {
        {Bytes({0x41, 0xC0, 0x42}), QStringLiteral("A")},   // illegal lead byte
        {Bytes({0x41, 0xE2, 0x82}), QStringLiteral("A")},   // cut short
        {Bytes({0xED, 0xA0, 0x80}), QString()},             // encoded surrogate
        {Bytes({0xE0, 0x80, 0x80}), QString()},             // over-long form
        {Bytes({0xF4, 0x90, 0x80, 0x80}), QString()},       // above U+10FFFF
        {Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), QString()}, // five-byte form
        {Bytes({0x41, 0x00, 0x42}), QStringLiteral("A")},   // NUL ends the text
        {Bytes({0x41, 0x80, 0x42}), QStringLiteral("A")},   // stray continuation
        {Bytes({0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}), Units({0xE9, 0xD83D, 0xDE00})},
    };
    // The last case is the only one read to its end: two bytes give one unit and four bytes give a
    // surrogate pair.
    for (const Case& c : cases)
        EXPECT_EQ(FromUtf8(c.bytes), c.text);
}

TEST(FromUtf8, LongTextIsNotCut) {
    EXPECT_EQ(FromUtf8(std::string(1500, 'A')), QString(1500, QChar('A')));
}

// The range of the second byte depends on the lead byte. E0 9F 80 would be U+07C0, which fits in
// two bytes, so E0 needs A0 or more; F0 8F 80 80 would fit in three, so F0 needs 90 or more. ED
// stops at 9F to keep surrogates out, and F4 at 8F, since F4 90 80 80 would be U+110000.
TEST(IsLegalUtf8, BoundariesOfEachLeadByte) {
    struct Case {
        std::string bytes;
        bool legal;
    } cases[] = {
        {Bytes({0x7F}), true},
        {Bytes({0x80}), false},
        {Bytes({0xC1, 0xBF}), false},
        {Bytes({0xC2, 0x80}), true},
        {Bytes({0xC2, 0xC0}), false},
        {Bytes({0xC2, 0x7F}), false},
        {Bytes({0xE0, 0x9F, 0x80}), false},
        {Bytes({0xE0, 0xA0, 0x80}), true},
        {Bytes({0xED, 0x9F, 0xBF}), true},
        {Bytes({0xED, 0xA0, 0x80}), false},
        {Bytes({0xE1, 0x80, 0x7F}), false},
        {Bytes({0xF0, 0x8F, 0x80, 0x80}), false},
        {Bytes({0xF0, 0x90, 0x80, 0x80}), true},
        {Bytes({0xF4, 0x8F, 0xBF, 0xBF}), true},
        {Bytes({0xF4, 0x90, 0x80, 0x80}), false},
        {Bytes({0xF5, 0x80, 0x80, 0x80}), false},
        {Bytes({0xF1, 0x80, 0x80, 0xC0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLegalUtf8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.legal)
            << "first byte " << int(static_cast<unsigned char>(c.bytes[0])) << ", length "
            << c.bytes.size();
    }
    const std::string five = Bytes({0xF8, 0x88, 0x80, 0x80, 0x80});
    EXPECT_FALSE(IsLegalUtf8(five.data(), 5));
    // A length of 0 holds no character and is not legal either.
    EXPECT_FALSE(IsLegalUtf8(five.data(), 0));
}

// After the "A" one unit of room is left, but U+1F600 needs two. The source must stay on the lead
// byte F0, so that a caller can go on from there with more room.
TEST(Utf8ToUtf16, TargetTooSmallForPairLeavesSourceOnLead) {
    const std::string bytes = Bytes({0x41, 0xF0, 0x9F, 0x98, 0x80});
    const char* source = bytes.data();
    // The zeros matter: they let the last check see whether half a pair was written.
    char16_t buffer[2] = {0, 0};
    char16_t* target = buffer;
    EXPECT_EQ(Utf8ToUtf16(source, bytes.data() + bytes.size(), target, buffer + 2,
                          ConversionMode::Strict),
              ConversionResult::TargetExhausted);
    EXPECT_EQ(source, bytes.data() + 1);
    EXPECT_EQ(target, buffer + 1);
    EXPECT_EQ(buffer[1], 0); // nothing of the pair written
}

// A sequence cut short and an illegal one give different results, though both leave the source on
// the lead byte. A caller can thus tell when more bytes might complete the character.
TEST(Utf8ToUtf16, ResultsAndStopPositions) {
    struct Case {
        std::string bytes;
        ConversionResult result;
        size_t consumed;
    } cases[] = {
        {Bytes({0x41, 0xC3, 0xA9}), ConversionResult::Ok, 3},
        {Bytes({0x41, 0xE2, 0x82}), ConversionResult::SourceExhausted, 1},
        {Bytes({0x41, 0xC0, 0x80}), ConversionResult::SourceIllegal, 1},
    };
    for (const Case& c : cases) {
        // Lenient mode does not excuse bad UTF-8 here: both modes must give the same result and
        // position.
        for (ConversionMode mode : {ConversionMode::Strict, ConversionMode::Lenient}) {
            // Eight units are more than these inputs can fill, so running out of room cannot hide
            // the result under test.
            std::vector<char16_t> buffer(8);
            const char* source = c.bytes.data();
            char16_t* target = buffer.data();
            EXPECT_EQ(Utf8ToUtf16(source, c.bytes.data() + c.bytes.size(), target,
                                  buffer.data() + buffer.size(), mode),
                      c.result);
            EXPECT_EQ(static_cast<size_t>(source - c.bytes.data()), c.consumed);
        }
    }
}

TEST(Utf16ToUtf8, LoneLowSurrogateByMode) {
    const char16_t unit = 0xDC00;
    char buffer[4] = {};
    const char16_t* source = &unit;
    char* target = buffer;
    EXPECT_EQ(Utf16ToUtf8(source, &unit + 1, target, buffer + 4, ConversionMode::Strict),
              ConversionResult::SourceIllegal);
    EXPECT_EQ(source, &unit);
    EXPECT_EQ(target, buffer);

    // The strict call left both pointers where they were, so the lenient call starts from the same
    // unit.
    EXPECT_EQ(Utf16ToUtf8(source, &unit + 1, target, buffer + 4, ConversionMode::Lenient),
              ConversionResult::Ok);
    // Lenient mode encodes the surrogate like any three-byte value: DC00 splits into D, 30 and 00,
    // giving ED B0 80. That is not well-formed UTF-8.
    EXPECT_EQ(std::string(buffer, target), Bytes({0xED, 0xB0, 0x80}));
}

// The "a" takes one of the four bytes, and the three left cannot hold the four-byte character.
// Both units of the pair must stay unread, not just the second.
TEST(Utf16ToUtf8, TargetTooSmallKeepsWholeCharacters) {
    const char16_t text[] = {u'a', 0xD83D, 0xDE00};
    char buffer[4] = {};
    const char16_t* source = text;
    char* target = buffer;
    EXPECT_EQ(Utf16ToUtf8(source, text + 3, target, buffer + 4, ConversionMode::Strict),
              ConversionResult::TargetExhausted);
    EXPECT_EQ(source, text + 1); // back on the high surrogate
    EXPECT_EQ(std::string(buffer, target), "a");
}

TEST(ToWide, ValidUtf8OrOneCharacterPerByte) {
    EXPECT_EQ(ToWide(Bytes({'S', 0xC4, 0x8D})), Units({'S', 0x010D}));
    // E8 announces a three-byte sequence that "x" does not continue. Where FromUtf8 would stop,
    // ToWide gives the byte as U+00E8 and goes on.
    EXPECT_EQ(ToWide(Bytes({'S', 0xE8, 'x'})), Units({'S', 0xE8, 'x'}));
    EXPECT_EQ(ToWide(Bytes({'a', 0, 'b'})), QStringLiteral("a"));
    EXPECT_EQ(ToWide(""), QString());
}

TEST(ToAnsiString, Utf8WithUnpairedSurrogatesReplaced) {
    EXPECT_EQ(ToAnsiString(Units({'/', 0x010D})), Bytes({'/', 0xC4, 0x8D}));
    // EF BF BD is U+FFFD, the replacement character. ToUtf8 would end this text after "a".
    EXPECT_EQ(ToAnsiString(Units({'a', 0xDC00, 'b', 0xD800})),
              Bytes({'a', 0xEF, 0xBF, 0xBD, 'b', 0xEF, 0xBF, 0xBD}));
    EXPECT_EQ(ToAnsiString(Units({'a', 0, 'b'})), "a");
}
