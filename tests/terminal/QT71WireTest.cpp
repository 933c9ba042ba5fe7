/*
 * Checks the translation between the reader's hexadecimal answers and decoded values, and the
 * building of the request that sets its clock. Answers come from a hand-made literal or from the
 * fake reader's encoder, so a mistake shared by encoder and parser still shows against the
 * literal. The local year is passed in as an argument, which keeps the expected dates the same
 * whatever the day of the run.
 */
#include "terminal/QT71Wire.h"
#include "support/reader/CFakeReader.h"
#include "terminal/QT71Codes.h"
#include "terminal/ReaderTime.h"

#include <gtest/gtest.h>

namespace {

// ROM 01 23 45 67 89 AB CD EF as sent, 09:05:00, day 7, year value 0, weekday 4,
// month 3, totaliser 7; the last pair makes the CRC-8 of all 16 bytes 0.
const std::string KnownRecord = "0123456789ABCDEF0005090783000708";

// Overwrites part of an otherwise good status answer in place. As many characters are replaced as
// the field has, so a field that ends within the answer leaves its length unchanged.
std::string StatusWith(int position, const std::string& field) {
    std::string answer = CFakeReader::StatusAnswer(CFakeReader::Status{}, 0);
    answer.replace(position, field.size(), field);
    return answer;
}

TEST(QT71WireTest, Crc8IsThe1WireCrc) {
    const std::string digits = "123456789";
    EXPECT_EQ(Crc8(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()), 0xA1);
    // 30 digits are the 15 data bytes and give the CRC itself; 32 digits include it, and a CRC-8
    // run over data plus its own CRC ends at 0.
    EXPECT_EQ(HexCrc8(KnownRecord, 30), 0x08);
    EXPECT_EQ(HexCrc8(KnownRecord, 32), 0);
}

TEST(QT71WireTest, RebuildYearTakesTheLatestYearNotAfterTheLocalOne) {
    struct Case {
        int value, localYear, year;
    };
    // The value is the year modulo 4. For value 2 in local year 2025 the latest match lies three
    // years back, 2022; a year later the same value means 2026.
    for (const Case& c : {Case{2, 2025, 2022}, Case{2, 2026, 2026}, Case{0, 2024, 2024},
                          Case{3, 2024, 2023}, Case{1, 2027, 2025}}) {
        EXPECT_EQ(RebuildYear(c.value, c.localYear), c.year) << c.value << " in " << c.localYear;
    }
}

TEST(QT71WireTest, RecordAnswerIsDecoded) {
    RegRecord record;
    ASSERT_EQ(ParseRecordAnswer(KnownRecord, 2026, record), 0);
    // The ID is the eight ROM bytes in reverse order: 01, sent first, ends up last.
    EXPECT_EQ(record.mediaId, "EFCDAB8967452301");
    EXPECT_EQ(ReaderTime(record), "2024-03-07 09:05:00");
    EXPECT_EQ(record.weekday, 4);
    EXPECT_EQ(record.totaliser, 7);

    std::string lower = KnownRecord;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    RegRecord fromLower;
    ASSERT_EQ(ParseRecordAnswer(lower, 2026, fromLower), 0);
    EXPECT_EQ(fromLower.mediaId, "EFCDAB8967452301") << "always upper case";
}

TEST(QT71WireTest, RecordDateBitsAreDecodedRaw) {
    struct Case {
        int year, day, month, weekday, localYear;
        int wantYear, wantMonth, wantWeekday;
    };
    // Byte 11 holds the year value in its top two bits and the BCD day below: 2022 mod 4 = 2 gives
    // 80, plus 12 makes 92. Byte 12 holds the weekday in its top three bits and the BCD month
    // below: 7 gives E0, plus 19 makes F9.
    const Case cases[] = {
        {2022, 12, 3, 1, 2025, 2022, 3, 1}, // byte 11 = 0x92
        {2022, 12, 3, 1, 2026, 2026, 3, 1},
        {2024, 1, 19, 7, 2026, 2024, 19, 7}, // byte 12 = 0xF9: not a month, kept as sent
        {2024, 1, 12, 0, 2026, 2024, 12, 0}, // byte 12 = 0x12
    };
    for (const Case& c : cases) {
        CFakeReader::Record sent;
        sent.year = c.year;
        sent.day = c.day;
        sent.month = c.month;
        sent.weekday = c.weekday;
        const std::string answer = CFakeReader::EncodeRecord(sent);
        SCOPED_TRACE(answer);
        RegRecord record;
        ASSERT_EQ(ParseRecordAnswer(answer, c.localYear, record), 0);
        EXPECT_EQ(record.year, c.wantYear);
        EXPECT_EQ(record.day, c.day);
        EXPECT_EQ(record.month, c.wantMonth);
        EXPECT_EQ(record.weekday, c.wantWeekday);
    }
}

TEST(QT71WireTest, RecordThatIsNoRecordLeavesTheRecordAlone) {
    std::string wrongCrc = KnownRecord;
    wrongCrc.back() = '9';
    std::string notHex = KnownRecord;
    notHex[5] = 'G';
    // A wrong CRC digit, a character that is no digit, the right length without a single digit,
    // and a good record cut by one byte end in the same code.
    const std::string cases[] = {wrongCrc, notHex, std::string(32, '~'), KnownRecord.substr(0, 30)};
    for (const std::string& answer : cases) {
        RegRecord record;
        record.mediaId = "untouched";
        EXPECT_EQ(ParseRecordAnswer(answer, 2026, record), QT71Code::Record::CrcError) << answer;
        EXPECT_EQ(record.mediaId, "untouched");
        EXPECT_EQ(record.year, 0);
    }
}

TEST(QT71WireTest, StatusAnswerIsDecoded) {
    CFakeReader::Status sent;
    sent.recordsCount = 25;
    sent.totallingCount = 7;
    const std::string answer = CFakeReader::StatusAnswer(sent, 0);
    ASSERT_EQ(answer.size(), 51u);
    TerminalStatus status;
    status.version = "old";
    ASSERT_EQ(ParseStatusAnswer(answer, 2026, status), 0);
    EXPECT_EQ(status.recordsCount, 25);
    EXPECT_EQ(status.totallingCount, 7);
    EXPECT_EQ(ReaderTime(status), "2024-03-07 09:05:00");
    EXPECT_EQ(status.version, "V12");
    EXPECT_EQ(status.serial, "01A3");
}

TEST(QT71WireTest, StatusRecordsCountIsTheFieldDividedBy16) {
    // 0320 is 800, and 800 / 16 = 50; the remainder is dropped, so 000F gives 0.
    for (const auto& [field, count] :
         {std::pair{"0320", 50}, std::pair{"000F", 0}, std::pair{"ffff", 4095}}) {
        TerminalStatus status;
        ParseStatusAnswer(StatusWith(10, field), 2026, status);
        EXPECT_EQ(status.recordsCount, count) << field;
    }
}

TEST(QT71WireTest, StatusSerialDecidesWhetherTheDeviceIsSupported) {
    struct Case {
        const char* serial;
        int result;
    };
    // Of these serials 1FFF is the highest accepted and 2000 the lowest refused. 12G4 passes but
    // G123 does not, so where the bad character stands matters.
    for (const Case& c : {Case{"1FFF", 0}, Case{"0000", 0}, Case{"2000", -4}, Case{"FFFF", -4},
                          Case{"12G4", 0}, Case{"G123", -4}, Case{"    ", -4}}) {
        TerminalStatus status;
        EXPECT_EQ(ParseStatusAnswer(StatusWith(47, c.serial), 2026, status), c.result) << c.serial;
        EXPECT_EQ(status.serial, c.serial) << "kept as sent";
        EXPECT_EQ(status.month, 3) << "filled also when unsupported";
    }
}

TEST(QT71WireTest, ClockRequestIsBcdGroupsAndCrc) {
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4));
    const std::string request = BuildClockRequest(at);
    // The groups are year modulo 4, month, day, hour, minute and second, then the CRC: 02 03 07 09
    // 05 04 7E.
    EXPECT_EQ(request, "0203070905047E");
    // With the letter in front, the CRC-8 over everything is 0.
    EXPECT_EQ(HexCrc8("54" + request, 16), 0);
    EXPECT_EQ(BuildClockRequest(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59))).substr(0, 12),
              "031231235959");
}

} // namespace
