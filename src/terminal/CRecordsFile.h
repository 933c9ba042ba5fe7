#pragma once

#include <QDate>
#include <QString>

#include <cstdio>

// The month's records file: one line per downloaded registration, the record's 32 characters
// as the reader sent them, a blank, the reader's terminal ID, CR LF. Only ever appended to;
// each line is on the disk when AppendLine returns, so neither a crash nor a power cut loses it.
class CRecordsFile {
public:
    CRecordsFile() = default;
    ~CRecordsFile();

    CRecordsFile(const CRecordsFile&) = delete;
    CRecordsFile& operator=(const CRecordsFile&) = delete;

    // folder + "Brisel-" + "%Y-%m" of the date + ".txt"; folder ends with "/".
    static QString PathFor(const QString& folder, const QDate& date);

    // Opens (creating when missing) for appending; false with the reason in ErrorText.
    bool Open(const QString& path);
    bool AppendLine(const QString& recordText, const QString& terminalId);
    void Close();

    const QString& Path() const { return m_path; }
    const QString& ErrorText() const { return m_error; }

private:
    void NoteError();

    std::FILE* m_file = nullptr;
    QString m_path;
    QString m_error;
};
