#pragma once

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The seven ROM bytes of a medium: element 0 the family code, 1 to 6 the serial number from its
// least significant byte up. The media ID text holds them in reverse after the CRC pair.
using RomBuffer = std::array<std::uint8_t, 7>;

// Family codes, the last pair of a media ID.
inline constexpr QLatin1String FamilyCodeIButton("01");
inline constexpr QLatin1String FamilyCodeRfCard("44");
inline constexpr QLatin1String FamilyCodeMagneticCard("02");

// One byte through the 1-Wire CRC-8 (reflected 0x8C, initial 0, no final XOR).
std::uint8_t Crc8Update(std::uint8_t crc, std::uint8_t byte);
std::uint8_t ComputeRomCrc(const RomBuffer& rom);

bool IsHexDigit(char16_t c);
// Every character a hexadecimal digit, in either letter case.
bool IsHexDigits(const QString& text);

// Digit values; anything that is no digit of the base counts as 0.
int DecDigit(char16_t c);
int HexDigit(char16_t c);

// Value of the count characters from pos. The terminal's fields are read this way: a character
// that is no digit counts as 0 and does not stop the reading; one past the end counts as 0 too.
int ParseDec(int pos, int count, const QString& text);
int ParseDec(int pos, int count, std::string_view text);
int ParseHex(int pos, int count, const QString& text);
int ParseHex(int pos, int count, std::string_view text);

// A stored media ID: 16 hexadecimal digits whose first pair is the CRC-8 of the other seven.
bool CheckMediaId(const QString& mediaId);

// The 16-digit form of a 14-digit form without CRC: the CRC pair in upper case in front. Nothing
// when the text is not 14 hexadecimal digits.
std::optional<QString> CompleteMediaIdCrc(const QString& withoutCrc);

// The 14-digit form of the 8-digit short form printed on a medium.
QString WidenShortMediaId(const QString& shortForm, QLatin1String familyCode);
