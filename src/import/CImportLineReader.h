#pragma once

#include "common/TextFile.h"

#include <QFile>
#include <QString>

// The lines of an import file, for the wizard's preview and for the run alike.
//
// A file that starts with the UTF-16LE or the UTF-8 byte-order mark is read whole and split at
// CR LF only; a lone CR or LF stays in its line. Its first line is there even when nothing
// follows the mark. UTF-8 text ends at its first ill-formed or cut-off sequence.
//
// Any other file is 8-bit text, read line by line: a line ends at LF and a CR right before the
// LF goes with it; a last line without LF is a line too, and an empty file has none.
class CImportLineReader {
public:
    // False when the file cannot be opened or read; Error() says why.
    bool Open(const QString& path);
    // The next line; false at the end of the text, or when reading failed (Error() says why).
    bool Next(QString& line);
    // The path and the system's reason; empty while nothing has failed.
    const QString& Error() const { return m_error; }

private:
    bool Fail(const QString& reason);
    bool ReadMarkedText(TextFileEncoding encoding);
    bool NextByteLine(QString& line);

    QString m_path;
    QFile m_file;
    bool m_marked = false;
    QString m_text;
    qsizetype m_position = 0;
    bool m_firstTaken = false;
    QString m_error;
};
