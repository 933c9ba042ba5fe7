/*
 * Write stamps and cleans the text before it takes the lock, appends the line to the file opened
 * by the constructor, and calls the listener once the lock is released. The mutex guards the
 * writing, the listener and the flag that limits failure reports to one. When the file could not
 * be opened, the descriptor stays negative and Write returns without calling the listener.
 */
#include "core/CLog.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString Stamp(const QDateTime& now) {
    const QDate date = now.date();
    const QTime time = now.time();
    return QString::asprintf("%04d%02d%02d %02d%02d%02d ", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}

bool IsLineBreaking(QChar c) {
    // The line and paragraph separators are not in the control category, so they are tested by
    // their own.
    return c != u'\t' &&
           (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph);
}

QByteArray Line(const QDateTime& now, QString text) {
    // The last line feed is taken off before the loop can turn it into a blank: "a\nb\n" becomes
    // the stamp, "a b" and two CR LF pairs.
    const bool endsWithLineFeed = text.endsWith(u'\n');
    if (endsWithLineFeed)
        text.chop(1);
    for (QChar& c : text) {
        if (IsLineBreaking(c))
            c = u' ';
    }
    QByteArray line = (Stamp(now) + text).toUtf8() + "\r\n";
    if (endsWithLineFeed)
        line += "\r\n";
    return line;
}

} // namespace

CLog::CLog(const QString& folder, Clock clock)
    : m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {
    const QDate today = m_clock().date();
    m_path = folder + QString::asprintf("Brisel-%04d-%02d.log", today.year(), today.month());
    // With O_APPEND each write goes to the current end of the file, so existing lines of the month
    // are kept.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                  0666);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        qWarning("Cannot open the log file %s: %s", qUtf8Printable(m_path),
                 qUtf8Printable(m_error));
    }
}

CLog::~CLog() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void CLog::Write(QString text) {
    const QByteArray line = Line(m_clock(), std::move(text));
    Listener listener;
    {
        std::lock_guard lock(m_mutex);
        if (m_fd < 0)
            return;
        if (!WriteAll(line) && !m_writeFailureReported) {
            // A full disk must not stop the operation that logs.
            m_writeFailureReported = true;
            qWarning("Cannot write to the log file %s: %s", qUtf8Printable(m_path),
                     std::strerror(errno));
        }
        // The copy lets the listener run without the lock; the mutex is not recursive, so a
        // listener calling SetListener under it would deadlock.
        listener = m_listener;
    }
    if (listener)
        listener();
}

void CLog::SetListener(Listener listener) {
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

// One write may take only part of the bytes: after 40 of 100 the loop goes on with the remaining
// 60. On false, the start of the line may already be in the file.
bool CLog::WriteAll(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}
