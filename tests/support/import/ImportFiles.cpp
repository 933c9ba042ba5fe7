/*
 * Encodes text as the bytes of an import file and writes them, so that tests can cover each
 * supported encoding.
 */
#include "support/import/ImportFiles.h"

#include "support/env/TestFiles.h"

QByteArray ImportFileBytes(TextFileEncoding encoding, const QString& text) {
    switch (encoding) {
    case TextFileEncoding::Utf16Le: {
        QByteArray bytes("\xFF\xFE");
        // Low byte first: U+0161 becomes 61 01. A character beyond U+FFFF is two QChars, written
        // as its surrogate pair in order.
        for (const QChar c : text) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    }
    case TextFileEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextFileEncoding::Ansi:
        break;
    }
    return text.toUtf8();
}

void WriteImportFile(const QString& path, TextFileEncoding encoding, const QString& text) {
    WriteFileBytes(path, ImportFileBytes(encoding, text));
}
