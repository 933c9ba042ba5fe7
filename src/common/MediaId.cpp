/*
 * Reads numbers out of fixed text fields and builds on that the check and the completion of media
 * IDs. An ID's digit pairs go through ReadRom into a RomBuffer, whose CRC is then either compared
 * with the leading pair or written in front. The readers replace bad characters by 0 instead of
 * reporting them, so CheckMediaId and CompleteMediaIdCrc test length and digits first.
 */
#include "common/MediaId.h"

#include <algorithm>

namespace {

char16_t Unit(QChar c) {
    return c.unicode();
}
char16_t Unit(char c) {
    return static_cast<unsigned char>(c);
}

// Works from the last character to the first with a growing weight: "1A" in base 16 gives 10 * 1 +
// 1 * 16 = 26. The sum is unsigned, so fields too long for 32 bits wrap around.
template <typename Text> int ParseDigits(int pos, int count, const Text& text, unsigned base) {
    std::uint32_t value = 0;
    std::uint32_t weight = 1;
    for (int i = pos + count - 1; i >= pos; --i) {
        const bool inside = i >= 0 && static_cast<std::size_t>(i) < std::size_t(text.size());
        if (inside) {
            const char16_t c = Unit(text[i]);
            value += std::uint32_t(base == 16 ? HexDigit(c) : DecDigit(c)) * weight;
        }
        // The weight grows for positions outside the text as well, so a missing character holds
        // its place as a 0: reading two characters of "5" in base 10 gives 50.
        weight *= base;
    }
    return static_cast<int>(value);
}

// Seven pairs from pos, the first pair into the last element.
RomBuffer ReadRom(const QString& text, int pos) {
    RomBuffer rom{};
    for (int i = 0; i < 7; ++i)
        rom[6 - i] = static_cast<std::uint8_t>(ParseHex(pos + 2 * i, 2, text));
    return rom;
}

} // namespace

std::uint8_t Crc8Update(std::uint8_t crc, std::uint8_t byte) {
    for (int bit = 0; bit < 8; ++bit) {
        // Taken before the shift, which drops the bit of crc that is compared. Bits go in lowest
        // first; from crc 0 the byte 0x01 gives 0x5E.
        const bool mix = ((crc ^ byte) & 1) != 0;
        crc >>= 1;
        if (mix)
            crc ^= 0x8C;
        byte >>= 1;
    }
    return crc;
}

// The family code in element 0 goes in first, so the bytes run opposite to their order in the
// text.
std::uint8_t ComputeRomCrc(const RomBuffer& rom) {
    std::uint8_t crc = 0;
    for (std::uint8_t byte : rom)
        crc = Crc8Update(crc, byte);
    return crc;
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool IsHexDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsHexDigit(c.unicode()); });
}

int DecDigit(char16_t c) {
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return 0;
}

int ParseDec(int pos, int count, const QString& text) {
    return ParseDigits(pos, count, text, 10);
}
int ParseDec(int pos, int count, std::string_view text) {
    return ParseDigits(pos, count, text, 10);
}
int ParseHex(int pos, int count, const QString& text) {
    return ParseDigits(pos, count, text, 16);
}
int ParseHex(int pos, int count, std::string_view text) {
    return ParseDigits(pos, count, text, 16);
}

bool CheckMediaId(const QString& mediaId) {
    // Without the digit test a non-digit would count as 0 and "GG00000000000000" would pass.
    if (mediaId.size() != 16 || !IsHexDigits(mediaId))
        return false;
    // Pair 0 is the CRC, so the ROM starts at character 2 and the family code is the pair at
    // character 14.
    return ComputeRomCrc(ReadRom(mediaId, 2)) == ParseHex(0, 2, mediaId);
}

std::optional<QString> CompleteMediaIdCrc(const QString& withoutCrc) {
    if (withoutCrc.size() != 14 || !IsHexDigits(withoutCrc))
        return std::nullopt;
    const std::uint8_t crc = ComputeRomCrc(ReadRom(withoutCrc, 0));
    // Padded to two digits, so a CRC of 5 becomes "05" and the result has 16 characters. Only the
    // CRC is put in upper case; the other digits keep their case.
    return QStringLiteral("%1").arg(crc, 2, 16, QChar(u'0')).toUpper() + withoutCrc;
}

QString WidenShortMediaId(const QString& shortForm, QLatin1String familyCode) {
    // Four zeros, eight digits and a two-digit family code make the 14 digits CompleteMediaIdCrc
    // expects.
    return QLatin1String("0000") + shortForm + familyCode;
}
