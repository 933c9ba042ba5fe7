#pragma once

// Result codes of the reader terminal protocol; the callers map them to messages.
namespace QT71Code {

inline constexpr int Ok = 0;

namespace Open {
inline constexpr int Failed = -1;       // the device could not be opened
inline constexpr int StateNotRead = -2; // its line settings could not be read
inline constexpr int StateNotSet = -3;  // the requested line settings could not be set
} // namespace Open

namespace Send {
inline constexpr int Failed = -1;
}

namespace Read {
inline constexpr int Incomplete = -1;
}

namespace SetTime {
inline constexpr int SendFailed = -1;
inline constexpr int NoAnswer = -2;
inline constexpr int Nak = -3;
inline constexpr int OtherAnswer = -4;
} // namespace SetTime

// Pack and Reset.
namespace Command {
inline constexpr int SendFailed = -1;
inline constexpr int NoAnswer = -2;
inline constexpr int NoAck = -3; // any answer but ACK, NAK included
} // namespace Command

namespace Status {
inline constexpr int NoAnswer = -3; // no complete answer within the status time-out
inline constexpr int Unsupported = -4;
} // namespace Status

namespace Record {
inline constexpr int NoMore = -1; // NAK: the terminal holds no more records
inline constexpr int Incomplete = -2;
inline constexpr int CrcError = -3;
inline constexpr int SendFailed = -4;
} // namespace Record

namespace Empty {
inline constexpr int Unknown = -1; // the status could not be read
inline constexpr int HasRecords = 0;
inline constexpr int Yes = 1;
} // namespace Empty

} // namespace QT71Code
