/*
 * Appends download lines to a text file through stdio and keeps the path and the reason of a
 * failure for the user's message. Open must succeed before AppendLine can store anything.
 */
#include "terminal/CRecordsFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

CRecordsFile::~CRecordsFile() {
    Close();
}

QString CRecordsFile::PathFor(const QString& folder, const QDate& date) {
    return folder + "Brisel-" + date.toString("yyyy-MM") + ".txt";
}

bool CRecordsFile::Open(const QString& path) {
    Close();
    m_path = path;
    m_error.clear();
    m_file = std::fopen(QFile::encodeName(path).constData(), "ab");
    if (!m_file)
        NoteError();
    return m_file != nullptr;
}

bool CRecordsFile::AppendLine(const QString& recordText, const QString& terminalId) {
    if (!m_file)
        return false;
    const QByteArray line = (recordText + ' ' + terminalId + "\r\n").toUtf8();
    // fflush hands the line to the system and fdatasync brings it to the disk. The chain stops at
    // the first failure, so errno still holds its reason for NoteError.
    if (std::fwrite(line.constData(), 1, line.size(), m_file) != static_cast<size_t>(line.size()) ||
        std::fflush(m_file) != 0 || fdatasync(fileno(m_file)) != 0) {
        NoteError();
        return false;
    }
    return true;
}

void CRecordsFile::Close() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void CRecordsFile::NoteError() {
    m_error = QString::fromLocal8Bit(std::strerror(errno));
}
