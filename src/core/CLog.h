#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <mutex>

// The monthly action log in the program folder: "Brisel-%Y-%m.log" there, the month being
// that of the log's creation. Each Write appends one line "%Y%m%d %H%M%S text" with CR LF, in
// UTF-8, on disk before Write returns. Safe to call from several threads: lines never mix.
class CLog {
public:
    using Clock = std::function<QDateTime()>;
    using Listener = std::function<void()>;

    // A log whose file cannot be opened is reported once and takes no lines.
    // The folder ends with "/".
    explicit CLog(const QString& folder, Clock clock = {});
    virtual ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // Control characters in the text become blanks, so a name cannot forge lines; a text that
    // ends with one line feed still leaves an empty line after it.
    void Write(QString text);

    // Called on the writer's thread after each line. It must not block: the log window connects
    // a queued refresh.
    void SetListener(Listener listener);

    const QString& Path() const { return m_path; }
    bool IsOpen() const { return m_fd >= 0; }
    // Why the file could not be opened.
    const QString& ErrorText() const { return m_error; }

private:
    bool WriteAll(const QByteArray& bytes);

    Clock m_clock;
    QString m_path;
    QString m_error;
    int m_fd = -1;
    std::mutex m_mutex;
    Listener m_listener;
    bool m_writeFailureReported = false;
};
