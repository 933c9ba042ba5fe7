#pragma once

#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The terminal's wire format: answers parsed and requests built without a port.

inline constexpr char QT71Ack = 0x06;
inline constexpr char QT71Nak = 0x15;
inline constexpr int QT71StatusAnswerLength = 51;
inline constexpr int QT71RecordAnswerLength = 32;
inline constexpr int QT71FirstUnsupportedSerial = 0x2000;

std::uint8_t Crc8(const std::uint8_t* bytes, std::size_t length);
// CRC-8 of the count/2 bytes that the first count hexadecimal characters encode.
std::uint8_t HexCrc8(std::string_view text, int count);

// The latest year not after localYear whose remainder modulo 4 is yearMod4.
int RebuildYear(int yearMod4, int localYear);

// Clears the status and fills it from a 51-character answer. 0, or -4 when the serial
// shows a device this program does not support (the status stays filled).
int ParseStatusAnswer(std::string_view answer, int localYear, TerminalStatus& status);

// Fills the record from a 32-character answer. 0, or -3 when the answer is no record
// (not hexadecimal, or its CRC fails); the record is then left as it was.
int ParseRecordAnswer(std::string_view answer, int localYear, RegRecord& record);

// The fields of the record's 32 characters at the start of text, unchecked: a character
// that is no digit of the field's kind counts as 0.
RegRecord DecodeRecord(std::string_view text, int localYear);

// The 14 characters that follow "T": six BCD groups of the local time and their CRC-8.
std::string BuildClockRequest(const QDateTime& localTime);
