#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A QT-71 reader terminal on a pseudo-terminal pair, answering on its own thread. Tests
// open DevicePath() (directly or as "COM<n>" in the settings section "Ports") and check
// Received(), every byte that went on the line.
class CFakeReader {
public:
    // How the reader answers one command.
    enum class Behaviour {
        Answer,   // the proper answer
        Nak,      // a single NAK
        Silent,   // nothing
        WrongCrc, // a record whose CRC byte is wrong (other commands: Answer)
        Short,    // the first half of the answer (one-byte answers: nothing)
        Garbage,  // an answer of the right length that is no answer ('~'); one-byte: 'X'
        HangUp,   // the first half of the answer, then the line is closed for good
    };

    struct Status {
        int recordsCount = -1; // -1: the number of records held
        int totallingCount = 0;
        int year = 2024; // sent modulo 4
        int month = 3, day = 7, hour = 9, minute = 5, second = 0;
        std::string version = "V12";
        std::string serial = "01A3";
    };

    struct Record {
        std::uint8_t rom[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}; // as sent
        int year = 2024, month = 3, day = 7, hour = 9, minute = 5, second = 0;
        int weekday = 4;
        int totaliser = 0;
    };

    static constexpr char Ack = 0x06;
    static constexpr char NakByte = 0x15;

    CFakeReader(); // throws std::runtime_error when no pseudo-terminal can be had
    ~CFakeReader();

    CFakeReader(const CFakeReader&) = delete;
    CFakeReader& operator=(const CFakeReader&) = delete;

    const std::string& DevicePath() const { return m_devicePath; }

    void SetStatus(const Status& status);
    // Raw record answers of 32 characters; a record leaves the reader when it is ACKed.
    void SetRecords(std::vector<std::string> records);
    void AddRecord(const Record& record) { AddRawRecord(EncodeRecord(record)); }
    void AddRawRecord(const std::string& record);
    std::size_t RecordsLeft() const;
    // The ACK that takes a record away arrives after the reading side has moved on.
    bool WaitForRecordsLeft(std::size_t count, int timeoutMs) const;
    // Runs on the reader's thread as each ACK that takes a record arrives.
    void SetAcknowledgeHook(std::function<void()> hook);

    // Applies to the next `times` commands with this letter (S, T, D, P, I), or to all
    // of them when times is negative; then the reader answers properly again.
    void SetBehaviour(char command, Behaviour behaviour, int times = -1);

    // Every byte received, in order.
    std::string Received() const;
    void ClearReceived();
    // Waits until at least `count` bytes were received.
    bool WaitForReceived(std::size_t count, int timeoutMs) const;
    // The 14 characters of the last clock request.
    std::string LastClockRequest() const;
    // How many times a command letter was received after a preamble.
    int CommandCount(char command) const;

    // A record answer with a correct CRC; year and day go out as the terminal packs them.
    static std::string EncodeRecord(const Record& record);
    static std::string StatusAnswer(const Status& status, int recordsHeld);

private:
    void Run();
    void OnByte(char byte);
    void OnCommand(char command);
    void OnClockRequest();
    void Answer(const std::string& full, Behaviour behaviour);
    Behaviour TakeBehaviour(char command);
    void Write(const std::string& bytes);
    void HangUpLine();

    int m_master = -1;
    int m_slave = -1; // kept open so the line stays up between the program's opens
    std::string m_devicePath;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_receivedChanged;
    std::string m_received;
    Status m_status;
    std::deque<std::string> m_records;
    bool m_recordPending = false; // the first record was sent and waits for its ACK
    struct Override {
        Behaviour behaviour;
        int times;
    };
    std::map<char, Override> m_overrides;
    std::map<char, int> m_commandCounts;
    std::string m_clockRequest;
    int m_clockBytesWanted = 0;
    bool m_hungUp = false;
    std::function<void()> m_acknowledgeHook;
};
