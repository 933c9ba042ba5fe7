/*
 * Drives a serial line through termios in raw mode. Open() turns its plain numbers into termios
 * flags with the helper functions, which return false for a value they do not know, and takes the
 * device for itself before configuring it. The other methods work on m_fd, where -1 means closed.
 * Reads and writes do not block; waiting happens in ReadByte(), by poll, and in Drain().
 */
#include "platform/serial/CSerialPort.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The B constants are codes that need not equal the rate, so a rate has to be in the table: 9600
// gives B9600, while 100000 is refused.
bool SpeedFor(int baudRate, speed_t& speed) {
    struct Entry {
        int baud;
        speed_t speed;
    };
    static constexpr Entry table[] = {
        {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
        {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const Entry& entry : table) {
        if (entry.baud == baudRate) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

bool SizeFor(int byteSize, tcflag_t& size) {
    switch (byteSize) {
    case 5:
        size = CS5;
        return true;
    case 6:
        size = CS6;
        return true;
    case 7:
        size = CS7;
        return true;
    case 8:
        size = CS8;
        return true;
    default:
        return false;
    }
}

bool ParityFor(int parity, tcflag_t& flags) {
    switch (parity) {
    case CSerialPort::NoParity:
        flags = 0;
        return true;
    case CSerialPort::OddParity:
        flags = PARENB | PARODD;
        return true;
    case CSerialPort::EvenParity:
        flags = PARENB;
        return true;
    // CMSPAR makes the parity bit constant: with PARODD it is 1 (mark), without it 0 (space).
    case CSerialPort::MarkParity:
        flags = PARENB | CMSPAR | PARODD;
        return true;
    case CSerialPort::SpaceParity:
        flags = PARENB | CMSPAR;
        return true;
    default:
        return false;
    }
}

// termios has no one and a half stop bits.
bool StopFor(int stopBits, tcflag_t& flags) {
    switch (stopBits) {
    case CSerialPort::OneStopBit:
        flags = 0;
        return true;
    case CSerialPort::TwoStopBits:
        flags = CSTOPB;
        return true;
    default:
        return false;
    }
}

} // namespace

CSerialPort::~CSerialPort() {
    Close();
}

int CSerialPort::Open(const std::string& device, int baudRate, int byteSize, int parity,
                      int stopBits) {
    Close();
    // Non-blocking, so a line without carrier cannot hang the open or a write.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailed;
    // TIOCEXCL keeps other users out, but not root; the lock covers that case too.
    if (::ioctl(fd, TIOCEXCL) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return OpenFailed;
    }
    // A failure from here on leaves the descriptor in m_fd, to be released by Close(), the next
    // Open() or the destructor.
    m_fd = fd;

    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return OpenStateNotRead;

    speed_t speed{};
    tcflag_t size{}, parityFlags{}, stopFlags{};
    // All four values are translated before anything is applied, so an unsupported one leaves the
    // line's settings as they were.
    if (!SpeedFor(baudRate, speed) || !SizeFor(byteSize, size) || !ParityFor(parity, parityFlags) ||
        !StopFor(stopBits, stopFlags))
        return OpenStateNotSet;

    ::cfmakeraw(&tio);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // The old bits must go first because the size is a field of several bits: adding CS7 to the
    // CS8 that cfmakeraw sets would still be CS8.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | size | parityFlags | stopFlags;
    // With both at 0 a read returns at once with what is there, leaving the timeout to poll in
    // ReadByte().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0 ||
        ::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return OpenStateNotSet;

    // Terminals may take their power from these lines; a device without them (a
    // pseudo-terminal) refuses the call, which is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(m_fd, TIOCMBIS, &lines);
    return OpenOk;
}

void CSerialPort::Close() {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

// Drops input that has arrived but was not read; output still waiting is kept.
bool CSerialPort::Purge() {
    return m_fd >= 0 && ::tcflush(m_fd, TCIFLUSH) == 0;
}

// Returns how many bytes the system took, which may be fewer than `size`, so the caller has to go
// on from there. 0 means try again, -1 a closed port or an error.
long CSerialPort::Write(const void* data, std::size_t size) {
    if (m_fd < 0)
        return -1;
    const ssize_t written = ::write(m_fd, data, size);
    if (written >= 0)
        return written;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

// Blocks until the output has been sent; Write() returns as soon as the system has taken the
// bytes.
bool CSerialPort::Drain() {
    return m_fd >= 0 && ::tcdrain(m_fd) == 0;
}

// Gives 1 for a byte, 0 for none yet and -1 when the line cannot be used. A signal ends the wait
// early with 0, so 0 does not prove that the whole timeout has passed. A negative timeout waits
// without limit.
int CSerialPort::ReadByte(std::uint8_t& byte, int timeoutMs) {
    if (m_fd < 0)
        return -1;
    pollfd pfd{m_fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, timeoutMs);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    if (ready == 0)
        return 0;
    // poll also reports a hang-up or an error as ready, so only the read tells whether a byte
    // came.
    const ssize_t got = ::read(m_fd, &byte, 1);
    if (got == 1)
        return 1;
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return -1; // end of file or an error: the line is gone
}
