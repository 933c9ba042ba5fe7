/*
 * Opens the serial port class on the device of a fake reader and checks opening, exclusive use,
 * timed reads, short writes and line settings. The settings are read back by opening the same
 * device separately once the port is closed. The rule for default device names is tested here too.
 */
#include "platform/serial/CSerialPort.h"
#include "platform/serial/PortDevice.h"
#include "support/reader/CFakeReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The line settings the pseudo-terminal holds after the port is closed again.
termios SettingsOf(const std::string& device) {
    termios tio{};
    // O_NOCTTY keeps the device from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    return tio;
}

TEST(SerialPortTest, OpensWritesReadsAndCloses) {
    CFakeReader reader;
    CSerialPort port;
    ASSERT_EQ(
        port.Open(reader.DevicePath(), 9600, 8, CSerialPort::NoParity, CSerialPort::OneStopBit),
        CSerialPort::OpenOk);
    EXPECT_TRUE(port.IsOpen());

    std::uint8_t byte = 0;
    // ReadByte tells three outcomes apart: 0 when the time runs out, 1 for a byte, and -1 on a
    // closed port, as checked at the end.
    EXPECT_EQ(port.ReadByte(byte, 5), 0) << "nothing was asked yet";
    // These four bytes make the fake reader answer with the Ack read next.
    ASSERT_EQ(port.Write("   I", 4), 4);
    EXPECT_EQ(port.ReadByte(byte, 1000), 1);
    EXPECT_EQ(byte, CFakeReader::Ack);
    EXPECT_EQ(reader.Received(), "   I");

    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Write("x", 1), -1);
    EXPECT_EQ(port.ReadByte(byte, 1), -1);
}

TEST(SerialPortTest, SecondOpenIsRefusedUntilTheFirstCloses) {
    CFakeReader reader;
    CSerialPort first, second;
    ASSERT_EQ(first.Open(reader.DevicePath(), 9600, 8, 0, 0), CSerialPort::OpenOk);
    // The refusal must come from the first port's hold on the device, since the same call succeeds
    // once that port is closed.
    EXPECT_EQ(second.Open(reader.DevicePath(), 9600, 8, 0, 0), CSerialPort::OpenFailed);
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_EQ(second.Open(reader.DevicePath(), 9600, 8, 0, 0), CSerialPort::OpenOk);
}

TEST(SerialPortTest, MissingDeviceIsNotOpened) {
    CSerialPort port;
    EXPECT_EQ(port.Open("/dev/no-such-serial-device", 9600, 8, 0, 0), CSerialPort::OpenFailed);
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPortTest, LineSettings) {
    struct Case {
        int baud, byteSize, parity, stopBits;
        int result;
        speed_t speed;
        tcflag_t set; // flags expected among PARENB, PARODD, CMSPAR, CSTOPB and the size
    };
    // A result of -3 marks settings that are refused: one and a half stop bits, nine data bits, a
    // baud rate of 12345 and parity 5. Mark and space parity both use CMSPAR, and PARODD tells
    // them apart: set for mark, clear for space.
    const Case cases[] = {
        {9600, 8, CSerialPort::NoParity, CSerialPort::OneStopBit, 0, B9600, CS8},
        {300, 7, CSerialPort::EvenParity, CSerialPort::TwoStopBits, 0, B300, CS7 | PARENB | CSTOPB},
        {1200, 8, CSerialPort::OddParity, CSerialPort::OneStopBit, 0, B1200, CS8 | PARENB | PARODD},
        {19200, 7, CSerialPort::MarkParity, CSerialPort::OneStopBit, 0, B19200,
         CS7 | PARENB | PARODD | CMSPAR},
        {115200, 8, CSerialPort::SpaceParity, CSerialPort::OneStopBit, 0, B115200,
         CS8 | PARENB | CMSPAR},
        {9600, 8, CSerialPort::NoParity, CSerialPort::OneAndHalfStopBits, -3, 0, 0},
        {9600, 9, CSerialPort::NoParity, CSerialPort::OneStopBit, -3, 0, 0},
        {12345, 8, CSerialPort::NoParity, CSerialPort::OneStopBit, -3, 0, 0},
        {9600, 8, 5, CSerialPort::OneStopBit, -3, 0, 0},
    };
    CFakeReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.baud << " " << c.byteSize << " parity " << c.parity
                                        << " stop " << c.stopBits);
        CSerialPort port;
        EXPECT_EQ(port.Open(reader.DevicePath(), c.baud, c.byteSize, c.parity, c.stopBits),
                  c.result);
        EXPECT_TRUE(port.IsOpen()) << "stays open until closed, whatever the settings";
        // Needed before the device is opened again, by SettingsOf and by the next case, because an
        // open port keeps others out.
        port.Close();
        if (c.result != 0)
            continue;
        const termios tio = SettingsOf(reader.DevicePath());
        EXPECT_EQ(::cfgetospeed(&tio), c.speed);
        // A pseudo-terminal forces CS8 and drops PARENB; the other flags stay as set.
        EXPECT_EQ(tio.c_cflag & (PARODD | CMSPAR | CSTOPB), c.set & (PARODD | CMSPAR | CSTOPB));
        // CLOCAL makes the line ignore modem control signals.
        EXPECT_TRUE(tio.c_cflag & CLOCAL);
        EXPECT_FALSE(tio.c_cflag & CRTSCTS);
        // With software flow control on, the XON and XOFF bytes would be taken as signals and not
        // reach the reader of the port.
        EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF));
        // ICANON would hold input back until a line ends, and ECHO would send received bytes back
        // to the device.
        EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO));
    }
}

TEST(SerialPortTest, DefaultDeviceCountsFromTtyS0) {
    EXPECT_EQ(DefaultPortDevice(1), "/dev/ttyS0");
    EXPECT_EQ(DefaultPortDevice(12), "/dev/ttyS11");
}

// The line takes only so much at once; the protocol's send carries on with the rest.
TEST(SerialPortTest, WriteLargerThanTheLineBufferComesBackShort) {
    CFakeReader reader;
    const std::string text(256 * 1024, 'x');
    CSerialPort port;
    ASSERT_EQ(port.Open(reader.DevicePath(), 9600, 8, 0, 0), 0);
    // Write must return with the part that was taken: more than nothing, less than the 262144
    // bytes offered.
    const long written = port.Write(text.data(), text.size());
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<long>(text.size()));
}

} // namespace
