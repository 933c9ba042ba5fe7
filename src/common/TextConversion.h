#pragma once

#include <QString>

#include <string>
#include <string_view>

// Outcome of one conversion run; the numbers are those the callers store and compare.
enum class ConversionResult : int {
    Ok = 0,              // the whole source was converted
    SourceExhausted = 1, // the source ends inside a character
    TargetExhausted = 2, // the next character does not fit
    SourceIllegal = 3,   // an ill-formed unit or sequence was met
};

enum class ConversionMode : int {
    Strict = 0,
    Lenient = 1, // lone surrogates pass through (UTF-16 to UTF-8)
};

// Both converters advance source and target as far as they got. A character that cannot be
// completed is never partly written; the source then stays on its first unit or byte.
ConversionResult Utf16ToUtf8(const char16_t*& source, const char16_t* sourceEnd, char*& target,
                             char* targetEnd, ConversionMode mode);
ConversionResult Utf8ToUtf16(const char*& source, const char* sourceEnd, char16_t*& target,
                             char16_t* targetEnd, ConversionMode mode);

// Whether the length bytes (1 to 4) form one well-formed UTF-8 sequence.
bool IsLegalUtf8(const char* bytes, int length);

// UTF-8 of the text up to its first NUL or unpaired surrogate.
std::string ToUtf8(const QString& text);

// Text of the UTF-8 bytes up to the first NUL, ill-formed or incomplete sequence.
QString FromUtf8(std::string_view bytes);

// Text of 8-bit bytes up to the first NUL: UTF-8 when the bytes are valid UTF-8,
// otherwise one character per byte of the same code.
QString ToWide(std::string_view bytes);

// 8-bit form (UTF-8) of the text up to its first NUL, for paths and engine texts. An unpaired
// surrogate becomes U+FFFD, so that a path never silently turns into a shorter one.
std::string ToAnsiString(const QString& text);
