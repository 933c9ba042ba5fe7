#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe whose writer comes to every reader that opens it and leaves at once: code that
// opens it to read gets an empty file instead of holding the test until something writes.
class NamedPipe {
public:
    // Made at path; one that cannot be made fails the test.
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& Path() const { return m_path; }
    // How many times a reader opened it so far.
    int Readers() const { return m_readers; }

private:
    const QString m_path;
    std::atomic<bool> m_over = false;
    std::atomic<int> m_readers = 0;
    std::thread m_writer;
};
