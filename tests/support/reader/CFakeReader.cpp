/*
 * Plays a reader on the master side of a pseudo-terminal, with a thread that answers what arrives
 * from the slave side. Each byte goes through OnByte, which spots commands and acknowledgements;
 * OnCommand or OnClockRequest then composes the reply, and Answer sends or distorts it by the
 * Behaviour set for that command. Tests change and inspect the state from their own threads under
 * the mutex, which is released before a reply is written or the hook runs.
 */
#include "support/reader/CFakeReader.h"

#include "common/MediaId.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {

// Seven bytes as two hex digits each, the way OnClockRequest decodes them.
constexpr int ClockRequestLength = 14;

std::string Format(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Two decimal digits as text, 7 giving "07"; EncodeRecord packs its digits into bytes instead.
std::string Bcd(int value) {
    return Format("%02d", value);
}

} // namespace

CFakeReader::CFakeReader() {
    // Raw mode keeps the terminal layer from echoing bytes or translating line ends and control
    // characters.
    termios raw{};
    ::cfmakeraw(&raw);
    raw.c_cflag |= CREAD | CLOCAL;
    char name[128] = {};
    // The slave descriptor stays open here as well, so a client closing the device does not make
    // reads on the master fail.
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal for the fake reader");
    m_devicePath = name;
    // Started last, because Run uses the master descriptor at once.
    m_thread = std::thread([this] { Run(); });
}

CFakeReader::~CFakeReader() {
    m_stop = true;
    // Joined before the descriptors are closed, since the thread polls and writes to the master.
    // Its waits of 5 ms let it notice the stop soon.
    m_thread.join();
    HangUpLine();
    if (m_slave >= 0)
        ::close(m_slave);
}

void CFakeReader::SetStatus(const Status& status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = status;
}

void CFakeReader::SetRecords(std::vector<std::string> records) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.assign(records.begin(), records.end());
    // Otherwise an acknowledgement of a record sent earlier would remove the first of the new
    // ones.
    m_recordPending = false;
}

void CFakeReader::AddRawRecord(const std::string& record) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(record);
}

std::size_t CFakeReader::RecordsLeft() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records.size();
}

// A positive count is used up by that many commands, a negative one lasts until it is changed, and
// 0 restores normal answers.
void CFakeReader::SetBehaviour(char command, Behaviour behaviour, int times) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (times == 0)
        m_overrides.erase(command);
    else
        m_overrides[command] = Override{behaviour, times};
}

std::string CFakeReader::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void CFakeReader::ClearReceived() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

bool CFakeReader::WaitForRecordsLeft(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // OnByte notifies while it holds the mutex, so the waiter sees the queue after the
    // acknowledged record is gone. False means the time ran out.
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return m_records.size() <= count; });
}

void CFakeReader::SetAcknowledgeHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_acknowledgeHook = std::move(hook);
}

bool CFakeReader::WaitForReceived(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_receivedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return m_received.size() >= count; });
}

std::string CFakeReader::LastClockRequest() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clockRequest;
}

int CFakeReader::CommandCount(char command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_commandCounts.find(command);
    return found == m_commandCounts.end() ? 0 : found->second;
}

// Packs 16 bytes and writes them as 32 hex digits: eight ROM bytes, five of time, the totaliser
// high byte first, and a CRC over the 15 before it.
std::string CFakeReader::EncodeRecord(const Record& record) {
    std::uint8_t bytes[16] = {};
    for (int i = 0; i < 8; ++i)
        bytes[i] = record.rom[i];
    const auto bcd = [](int value) {
        // One decimal digit per half byte: 59 becomes 0x59.
        return static_cast<std::uint8_t>(value / 10 * 16 + value % 10);
    };
    bytes[8] = bcd(record.second);
    bytes[9] = bcd(record.minute);
    bytes[10] = bcd(record.hour);
    // The year within its leap cycle takes the top two bits: 2023 and day 15 give 0xC0 | 0x15 =
    // 0xD5.
    bytes[11] = static_cast<std::uint8_t>((record.year % 4) << 6 | bcd(record.day));
    // The weekday takes the top three bits, so it must be 0 to 7: weekday 3 and month 12 give 0x60
    // | 0x12 = 0x72.
    bytes[12] = static_cast<std::uint8_t>(record.weekday << 5 | bcd(record.month));
    bytes[13] = static_cast<std::uint8_t>(record.totaliser >> 8);
    bytes[14] = static_cast<std::uint8_t>(record.totaliser);
    std::uint8_t crc = 0;
    for (int i = 0; i < 15; ++i)
        crc = Crc8Update(crc, bytes[i]);
    bytes[15] = crc;
    std::string text;
    for (std::uint8_t byte : bytes)
        text += Format("%02X", byte);
    return text;
}

std::string CFakeReader::StatusAnswer(const Status& status, int recordsHeld) {
    // A negative recordsCount means the number really held; any other value lets a test report a
    // false count.
    const int count = status.recordsCount < 0 ? recordsHeld : status.recordsCount;
    // The count sits above the low four bits and wraps at 16 bits: 5 gives "0050", 4096 gives
    // "0000".
    std::string answer = "QT-71 STS " + Format("%04X", (count * 16) & 0xFFFF) + " TC " +
                         Format("%04X", status.totallingCount) + "  " + Bcd(status.year % 4) + "." +
                         Bcd(status.month) + "." + Bcd(status.day) + " " + Bcd(status.hour) + ":" +
                         Bcd(status.minute) + ":" + Bcd(status.second) + "  " + status.version +
                         " " + status.serial;
    // Pads or cuts to 51 characters. The fields before the version take 43 at their normal widths,
    // leaving 8 for version, space and serial.
    answer.resize(51, ' ');
    return answer;
}

void CFakeReader::Run() {
    const auto idle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    while (!m_stop) {
        if (m_master < 0) { // hung up: nothing more to answer
            idle();
            continue;
        }
        pollfd pfd{m_master, POLLIN, 0};
        // The timeout brings the loop back to check m_stop even when no byte comes.
        if (::poll(&pfd, 1, 5) <= 0)
            continue;
        char buffer[256];
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count <= 0) {
            idle();
            continue;
        }
        // A hang-up during this loop does not end it; later bytes are still logged, and Write
        // drops their answers.
        for (ssize_t i = 0; i < count; ++i)
            OnByte(buffer[i]);
    }
}

void CFakeReader::OnByte(char byte) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_received += byte;
    m_receivedChanged.notify_all();
    // An unfinished clock request claims each byte first, so its digits cannot be taken for a
    // command.
    if (m_clockBytesWanted > 0) {
        m_clockRequest += byte;
        if (--m_clockBytesWanted == 0) {
            // OnClockRequest locks the mutex itself, and std::mutex is not recursive.
            lock.unlock();
            OnClockRequest();
        }
        return;
    }
    if (byte == Ack && m_recordPending) {
        // A record leaves the queue only here once sent, so without an acknowledgement the next
        // 'D' sends it again.
        m_records.pop_front();
        m_recordPending = false;
        // Copied so that it can run unlocked and call back into the fake.
        const std::function<void()> hook = m_acknowledgeHook;
        lock.unlock();
        if (hook)
            hook();
        return;
    }
    const std::size_t size = m_received.size();
    // The byte is already in the log, so "   S" has size 4 and the three spaces are compared at
    // position 0. Clearing the log between the spaces and the letter would hide the command.
    const bool afterPreamble = size >= 4 && m_received.compare(size - 4, 3, "   ") == 0;
    if (!afterPreamble || std::string("STDPI").find(byte) == std::string::npos)
        return;
    ++m_commandCounts[byte];
    if (byte == 'T') {
        m_clockRequest.clear();
        m_clockBytesWanted = ClockRequestLength;
        return;
    }
    lock.unlock();
    OnCommand(byte);
}

void CFakeReader::OnCommand(char command) {
    const Behaviour behaviour = TakeBehaviour(command);
    std::string answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (command) {
        case 'S':
            answer = StatusAnswer(m_status, static_cast<int>(m_records.size()));
            break;
        case 'D':
            if (m_records.empty()) {
                answer = std::string(1, NakByte);
            } else {
                answer = m_records.front();
                // Only a proper answer makes the record pending; after a distorted one an
                // acknowledgement removes nothing.
                m_recordPending = behaviour == Behaviour::Answer;
                // Changes the last CRC digit to one that surely differs: '0' to '1', anything else
                // to '0'.
                if (behaviour == Behaviour::WrongCrc)
                    answer.back() = answer.back() == '0' ? '1' : '0';
            }
            break;
        case 'P':
            // With any other behaviour the records stay.
            if (behaviour == Behaviour::Answer)
                m_records.clear();
            answer = std::string(1, Ack);
            break;
        default:
            answer = std::string(1, Ack);
            break;
        }
    }
    Answer(answer, behaviour);
}

void CFakeReader::OnClockRequest() {
    const Behaviour behaviour = TakeBehaviour('T');
    const std::string request = LastClockRequest();
    // The terminal refuses a request whose CRC does not match, as the real one does.
    std::uint8_t crc = Crc8Update(0, 'T');
    // Takes the digit pairs at offsets 0 to 12. The last pair is the CRC itself, which brings the
    // sum to 0 when it matches.
    for (int i = 0; i < 7; ++i)
        crc = Crc8Update(crc, static_cast<std::uint8_t>(ParseHex(2 * i, 2, request)));
    Answer(std::string(1, crc == 0 ? Ack : NakByte), behaviour);
}

// Halving needs more than one byte: Short cuts a 51-character status to 25 but sends nothing for a
// one-byte reply. Garbage keeps the length, so the client reads a full answer with wrong content.
void CFakeReader::Answer(const std::string& full, Behaviour behaviour) {
    const bool oneByte = full.size() == 1;
    switch (behaviour) {
    case Behaviour::Answer:
    case Behaviour::WrongCrc:
        Write(full);
        break;
    case Behaviour::Nak:
        Write(std::string(1, NakByte));
        break;
    case Behaviour::Silent:
        break;
    case Behaviour::Short:
        if (!oneByte)
            Write(full.substr(0, full.size() / 2));
        break;
    case Behaviour::Garbage:
        Write(oneByte ? std::string("X") : std::string(full.size(), '~'));
        break;
    case Behaviour::HangUp:
        if (!oneByte)
            Write(full.substr(0, full.size() / 2));
        HangUpLine();
        break;
    }
}

CFakeReader::Behaviour CFakeReader::TakeBehaviour(char command) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_overrides.find(command);
    if (found == m_overrides.end())
        return Behaviour::Answer;
    // Copied before the erase below invalidates the entry. With times 2, the second use removes it
    // and the third command is answered normally.
    const Behaviour behaviour = found->second.behaviour;
    if (found->second.times > 0 && --found->second.times == 0)
        m_overrides.erase(found);
    return behaviour;
}

void CFakeReader::Write(const std::string& bytes) {
    std::size_t done = 0;
    // A write may take only part of the bytes, so the rest is sent in further rounds; an
    // interrupted or full line is tried again.
    while (done < bytes.size() && m_master >= 0) {
        const ssize_t count = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR && errno != EAGAIN)
            return;
        if (count > 0)
            done += static_cast<std::size_t>(count);
    }
}

void CFakeReader::HangUpLine() {
    if (m_master < 0)
        return;
    ::close(m_master);
    // Marks the line as closed, so Run idles, Write stops and a second call does nothing.
    m_master = -1;
}
