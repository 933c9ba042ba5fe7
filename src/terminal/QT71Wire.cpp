/*
 * Cuts the terminal's fixed-position answers into structs and builds the text that sets its clock,
 * all without touching a port. Fields are taken by character offset, with ParseHex and ParseDec
 * given start, length and text. A record must pass length, digit and CRC checks before
 * DecodeRecord splits it, while a status answer is judged by its serial alone. The terminal sends
 * the year modulo 4, so both parsers need the caller's local year to rebuild it.
 */
#include "terminal/QT71Wire.h"

#include "common/MediaId.h"
#include "terminal/QT71Codes.h"

#include <QString>
#include <algorithm>
#include <cctype>

namespace {

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int HexByte(std::string_view text, int index) {
    return ParseHex(2 * index, 2, text);
}

} // namespace

std::uint8_t Crc8(const std::uint8_t* bytes, std::size_t length) {
    std::uint8_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = Crc8Update(crc, bytes[i]);
    return crc;
}

// Run over data that ends with its own CRC byte, this comes to 0, which is what ParseRecordAnswer
// tests. An odd last character is left out, because count / 2 rounds down.
std::uint8_t HexCrc8(std::string_view text, int count) {
    std::uint8_t crc = 0;
    for (int i = 0; i < count / 2; ++i)
        crc = Crc8Update(crc, static_cast<std::uint8_t>(HexByte(text, i)));
    return crc;
}

int RebuildYear(int yearMod4, int localYear) {
    // For localYear 2025, remainder 1 gives 2024 + 1 = 2025, while remainder 3 gives 2027, which
    // lies ahead and so becomes 2023. With remainders 0 to 3 the result is at most three years
    // back.
    const int year = localYear / 4 * 4 + yearMod4;
    return year > localYear ? year - 4 : year;
}

int ParseStatusAnswer(std::string_view answer, int localYear, TerminalStatus& status) {
    status = TerminalStatus{};
    // One record is 32 hex characters, or 16 bytes, hence the division: "0190" is 400 and gives 25
    // records. A remainder is dropped.
    status.recordsCount = static_cast<std::uint16_t>(ParseHex(10, 4, answer) / 16);
    status.totallingCount = static_cast<std::uint16_t>(ParseHex(18, 4, answer));
    status.year = static_cast<std::uint16_t>(RebuildYear(ParseDec(24, 2, answer), localYear));
    status.month = static_cast<std::uint8_t>(ParseDec(27, 2, answer));
    status.day = static_cast<std::uint8_t>(ParseDec(30, 2, answer));
    status.hour = static_cast<std::uint8_t>(ParseDec(33, 2, answer));
    status.minute = static_cast<std::uint8_t>(ParseDec(36, 2, answer));
    status.second = static_cast<std::uint8_t>(ParseDec(39, 2, answer));
    // substr throws when its start lies past the end; the min turns a short answer into an empty
    // text instead.
    const std::string_view version = answer.substr(std::min<std::size_t>(43, answer.size()), 3);
    const std::string_view serial = answer.substr(std::min<std::size_t>(47, answer.size()), 4);
    status.version = QString::fromLatin1(version);
    status.serial = QString::fromLatin1(serial);

    // Without a leading hex digit there is no serial number: not a terminal we know.
    int digits = 0;
    while (digits < static_cast<int>(serial.size()) && IsHex(serial[digits]))
        ++digits;
    // Only the leading hex digits count: "01A3" is 0x01A3 and accepted, "2000" reaches the limit
    // and is refused. By now every field is filled, so the caller can still show them.
    if (digits == 0 || ParseHex(47, digits, answer) >= QT71FirstUnsupportedSerial)
        return QT71Code::Status::Unsupported;
    return QT71Code::Ok;
}

int ParseRecordAnswer(std::string_view answer, int localYear, RegRecord& record) {
    // Characters that are no hex digits would count as 0 and could pass the CRC as a
    // record of zeros; the terminal never sends them.
    if (answer.size() != static_cast<std::size_t>(QT71RecordAnswerLength))
        return QT71Code::Record::CrcError;
    for (char c : answer)
        if (!IsHex(c))
            return QT71Code::Record::CrcError;
    if (HexCrc8(answer, QT71RecordAnswerLength) != 0)
        return QT71Code::Record::CrcError;
    record = DecodeRecord(answer, localYear);
    return QT71Code::Ok;
}

RegRecord DecodeRecord(std::string_view text, int localYear) {
    const std::string_view answer = text.substr(0, QT71RecordAnswerLength);
    RegRecord parsed;
    // The bytes arrive in the reverse of the order mediaId keeps, so the pairs are read from the
    // last to the first: "0123456789ABCDEF" becomes "EFCDAB8967452301".
    for (int pair = 7; pair >= 0; --pair)
        parsed.mediaId += QString::fromLatin1(answer.substr(2 * pair, 2)).toUpper();
    parsed.second = static_cast<std::uint8_t>(ParseDec(16, 2, answer));
    parsed.minute = static_cast<std::uint8_t>(ParseDec(18, 2, answer));
    parsed.hour = static_cast<std::uint8_t>(ParseDec(20, 2, answer));
    // Both bytes pack a BCD number under extra high bits. Day byte 0xD7 holds year remainder 3,
    // tens 1 and units 7, so day 17; month byte 0xB2 holds weekday 5, tens 1 and units 2, so month
    // 12.
    const int dayByte = HexByte(answer, 11);
    const int monthByte = HexByte(answer, 12);
    parsed.day = static_cast<std::uint8_t>(10 * ((dayByte >> 4) & 0x3) + (dayByte & 0xF));
    parsed.weekday = static_cast<std::uint8_t>(monthByte >> 5);
    parsed.month = static_cast<std::uint8_t>(10 * ((monthByte >> 4) & 0x1) + (monthByte & 0xF));
    parsed.totaliser = static_cast<std::uint16_t>(ParseHex(26, 4, answer));
    parsed.year = static_cast<std::uint16_t>(RebuildYear(dayByte >> 6, localYear));
    return parsed;
}

std::string BuildClockRequest(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // 7 March 2024, 09:05:00 gives "000307090500", the first pair being 2024 % 4. The fixed
    // two-digit width matters, since the loop below finds each group by its position.
    const QString digits =
        QString::asprintf("%02d%02d%02d%02d%02d%02d", date.year() % 4, date.month(), date.day(),
                          time.hour(), time.minute(), time.second());
    std::string request = digits.toStdString();
    // The groups read as hex bytes are BCD; the CRC covers the letter T in front of them.
    std::uint8_t crc = Crc8Update(0, 'T');
    for (int i = 0; i < 6; ++i)
        crc = Crc8Update(crc, static_cast<std::uint8_t>(HexByte(request, i)));
    request += QString::asprintf("%02X", crc).toStdString();
    return request;
}
