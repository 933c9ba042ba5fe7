/*
 * Converts between UTF-16 and UTF-8 with two resumable converters, and wraps them for whole texts.
 * The converters move the caller's pointers only past complete characters, so after a stop the
 * source points at the character that caused it. ConvertToUtf8 uses that to replace a bad unit and
 * go on, DecodeUtf8 to keep what came before. The wrappers cut their input at the first NUL and
 * differ in what they do at ill-formed input: stop, replace, or read the bytes as Latin-1.
 */
#include "common/TextConversion.h"

#include <cstdint>
#include <vector>

namespace {

constexpr char32_t HighSurrogateStart = 0xD800;
constexpr char32_t HighSurrogateEnd = 0xDBFF;
constexpr char32_t LowSurrogateStart = 0xDC00;
constexpr char32_t LowSurrogateEnd = 0xDFFF;
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Judges by the lead byte alone. A stray continuation byte (0x80 to 0xBF) gives 0, and leads from
// 0xF8 up give 4 or 5; IsLegalUtf8 refuses both afterwards.
int TrailingBytes(unsigned char lead) {
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF8)
        return 3;
    if (lead < 0xFC)
        return 4;
    return 5;
}

// Subtracted after summing the bytes of a sequence, by its number of trailing bytes.
constexpr std::uint32_t Utf8Offsets[6] = {0x00000000, 0x00003080, 0x000E2080,
                                          0x03C82080, 0xFA082080, 0x82082080};

// Lead-byte marks by sequence length 1 to 4.
constexpr unsigned char LeadByteMarks[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};

bool IsHighSurrogate(char32_t unit) {
    return unit >= HighSurrogateStart && unit <= HighSurrogateEnd;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= LowSurrogateStart && unit <= LowSurrogateEnd;
}

// Surrogate values let through in lenient mode fall under the three-byte case.
int EncodedLength(char32_t codePoint) {
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

// Fills from the back, six bits a byte, and leaves the top bits for the lead byte: U+20AC gives
// AC, then 82, then E2. The caller makes sure that length bytes fit and that length is at most 4.
void WriteUtf8(char32_t codePoint, int length, char* target) {
    for (int i = length - 1; i > 0; --i) {
        target[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    target[0] = static_cast<char>(codePoint | LeadByteMarks[length]);
}

// The units before the first NUL, which ends every text handed to the 8-bit side.
std::u16string_view UpToNul(const QString& text) {
    std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    return units.substr(0, units.find(u'\0'));
}

std::string_view UpToNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// Strict conversion; with replaceIllegal an unpaired surrogate becomes U+FFFD instead of ending
// the text. Three bytes per unit always suffice, so the target never runs out.
std::string ConvertToUtf8(const QString& text, bool replaceIllegal) {
    const std::u16string_view units = UpToNul(text);
    std::string bytes(units.size() * 3, '\0');
    const char16_t* source = units.data();
    const char16_t* const sourceEnd = source + units.size();
    char* target = bytes.data();
    char* const targetEnd = target + bytes.size();
    // A strict stop leaves source on the unpaired surrogate, also when that is the last unit. The
    // body writes U+FFFD for it and steps over this one unit, without which the loop would stop
    // there forever. Without replaceIllegal the first stop ends the loop.
    while (Utf16ToUtf8(source, sourceEnd, target, targetEnd, ConversionMode::Strict) !=
               ConversionResult::Ok &&
           replaceIllegal) {
        WriteUtf8(ReplacementCharacter, 3, target);
        target += 3;
        ++source;
    }
    // Cuts off the unused part of the worst-case buffer.
    bytes.resize(target - bytes.data());
    return bytes;
}

// Strict conversion; text gets what came before any stop, the result says whether all was UTF-8.
bool DecodeUtf8(std::string_view bytes, QString& text) {
    // One unit per byte is enough: a sequence of up to three bytes gives one unit, one of four
    // bytes gives two.
    std::vector<char16_t> units(bytes.size());
    const char* source = bytes.data();
    char16_t* target = units.data();
    const ConversionResult result =
        Utf8ToUtf16(source, bytes.data() + bytes.size(), target, units.data() + units.size(),
                    ConversionMode::Strict);
    text = QString(reinterpret_cast<const QChar*>(units.data()), target - units.data());
    return result == ConversionResult::Ok;
}

} // namespace

ConversionResult Utf16ToUtf8(const char16_t*& source, const char16_t* sourceEnd, char*& target,
                             char* targetEnd, ConversionMode mode) {
    const bool strict = mode == ConversionMode::Strict;
    while (source < sourceEnd) {
        const char16_t* const first = source;
        char32_t codePoint = *source++;
        if (IsHighSurrogate(codePoint)) {
            // A high surrogate at the end stops the run in lenient mode too, because its partner
            // could follow in the next piece of source.
            if (source == sourceEnd) {
                source = first;
                return ConversionResult::SourceExhausted;
            }
            if (IsLowSurrogate(*source)) {
                // Each half carries ten bits: D83D DE00 gives (0x3D << 10) + 0x200 + 0x10000 =
                // U+1F600.
                codePoint = ((codePoint - HighSurrogateStart) << 10) +
                            (*source - LowSurrogateStart) + 0x10000;
                ++source;
            } else if (strict) {
                source = first;
                return ConversionResult::SourceIllegal;
            }
        } else if (strict && IsLowSurrogate(codePoint)) {
            source = first;
            return ConversionResult::SourceIllegal;
        }
        const int length = EncodedLength(codePoint);
        // Tested before anything is written; source goes back to the first unit, so the caller can
        // repeat the character with more room.
        if (targetEnd - target < length) {
            source = first;
            return ConversionResult::TargetExhausted;
        }
        WriteUtf8(codePoint, length, target);
        target += length;
    }
    return ConversionResult::Ok;
}

ConversionResult Utf8ToUtf16(const char*& source, const char* sourceEnd, char16_t*& target,
                             char16_t* targetEnd, ConversionMode) {
    // Both modes refuse what IsLegalUtf8 refuses, and that already covers encoded surrogates
    // and code points above U+10FFFF, so the mode changes nothing on this side.
    while (source < sourceEnd) {
        const int trailing = TrailingBytes(static_cast<unsigned char>(*source));
        // Has to come before IsLegalUtf8, which reads all bytes of the sequence. With two bytes
        // left, a lead that wants two more stops here.
        if (trailing >= sourceEnd - source)
            return ConversionResult::SourceExhausted;
        if (!IsLegalUtf8(source, trailing + 1))
            return ConversionResult::SourceIllegal;
        std::uint32_t codePoint = 0;
        // Sums the bytes with their marker bits still in and takes these out with one subtraction:
        // C3 A9 gives (0xC3 << 6) + 0xA9 = 0x3169, less 0x3080 is U+00E9.
        for (int i = 0; i <= trailing; ++i) {
            if (i > 0)
                codePoint <<= 6;
            codePoint += static_cast<unsigned char>(source[i]);
        }
        codePoint -= Utf8Offsets[trailing];
        const int units = codePoint > 0xFFFF ? 2 : 1;
        if (targetEnd - target < units)
            return ConversionResult::TargetExhausted;
        if (units == 1) {
            *target++ = static_cast<char16_t>(codePoint);
        } else {
            // Leaves 20 bits, the upper ten for the high surrogate and the lower ten for the low
            // one.
            codePoint -= 0x10000;
            *target++ = static_cast<char16_t>((codePoint >> 10) + HighSurrogateStart);
            *target++ = static_cast<char16_t>((codePoint & 0x3FF) + LowSurrogateStart);
        }
        // Source moves only after the units are written, so the returns above leave it on the lead
        // byte.
        source += trailing + 1;
    }
    return ConversionResult::Ok;
}

// Expects the length that the lead byte announces, as Utf8ToUtf16 passes it, and checks the byte
// values for that length.
bool IsLegalUtf8(const char* bytes, int length) {
    if (length < 1 || length > 4)
        return false;
    const auto byte = [bytes](int i) { return static_cast<unsigned char>(bytes[i]); };
    const auto isContinuation = [](unsigned char b) { return b >= 0x80 && b <= 0xBF; };
    if (length == 4 && !isContinuation(byte(3)))
        return false;
    if (length >= 3 && !isContinuation(byte(2)))
        return false;
    const unsigned char lead = byte(0);
    if (length >= 2) {
        const unsigned char second = byte(1);
        if (second > 0xBF)
            return false;
        // Some leads narrow the range of the second byte: E0 and F0 exclude forms longer than
        // needed, ED the surrogates, F4 code points above U+10FFFF.
        switch (lead) {
        case 0xE0:
            if (second < 0xA0)
                return false;
            break;
        case 0xED:
            if (second > 0x9F)
                return false;
            break;
        case 0xF0:
            if (second < 0x90)
                return false;
            break;
        case 0xF4:
            if (second > 0x8F)
                return false;
            break;
        default:
            if (second < 0x80)
                return false;
        }
    }
    // Refuses continuation bytes as lead, C0 and C1, which could only encode ASCII in two bytes,
    // and leads beyond F4.
    return !(lead >= 0x80 && lead < 0xC2) && lead <= 0xF4;
}

std::string ToUtf8(const QString& text) {
    return ConvertToUtf8(text, false);
}

QString FromUtf8(std::string_view bytes) {
    QString text;
    // The result is ignored on purpose: text already holds what came before the stop.
    DecodeUtf8(UpToNul(bytes), text);
    return text;
}

QString ToWide(std::string_view bytes) {
    bytes = UpToNul(bytes);
    QString text;
    // One bad sequence turns the whole text over to Latin-1, not just the rest. The single byte E9
    // is an incomplete sequence and so becomes U+00E9.
    if (DecodeUtf8(bytes, text))
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToAnsiString(const QString& text) {
    return ConvertToUtf8(text, true);
}
