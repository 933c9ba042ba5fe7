#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A serial device opened exclusively in raw mode (termios). Reads are single bytes with a
// short poll; writes never block.
class CSerialPort {
public:
    // Results of Open.
    static constexpr int OpenOk = 0;
    static constexpr int OpenFailed = -1;       // the device could not be opened or locked
    static constexpr int OpenStateNotRead = -2; // tcgetattr failed
    static constexpr int OpenStateNotSet = -3;  // a setting is not possible or was refused

    // Parity and stop-bit codes as the callers store them (DCB codes).
    enum Parity { NoParity = 0, OddParity = 1, EvenParity = 2, MarkParity = 3, SpaceParity = 4 };
    enum StopBits { OneStopBit = 0, OneAndHalfStopBits = 1, TwoStopBits = 2 };

    CSerialPort() = default;
    virtual ~CSerialPort();

    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // After OpenStateNotRead or OpenStateNotSet the device stays open until Close.
    int Open(const std::string& device, int baudRate, int byteSize, int parity, int stopBits);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Discards what came in and was not read. Output is not discarded: every send drains
    // it, and on a pseudo-terminal discarding it would drop bytes the far end has not read.
    bool Purge();
    // Writes what the driver takes now: the count written (possibly short), -1 on error.
    long Write(const void* data, std::size_t size);
    // Waits until the written bytes have left.
    bool Drain();
    // 1 a byte was read, 0 none came within timeoutMs, -1 the line failed or hung up.
    int ReadByte(std::uint8_t& byte, int timeoutMs);

private:
    int m_fd = -1;
};
