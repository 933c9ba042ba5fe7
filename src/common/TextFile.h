#pragma once

#include <QString>

// What the first bytes of a text file say about its encoding.
enum class TextFileEncoding : int {
    Utf16Le = 0, // FF FE
    Utf8 = 1,    // EF BB BF
    Ansi = 2,    // no mark: 8-bit text
};

// The line from position up to the first CR LF, or up to end; position moves past the CR LF.
// Beyond end the line is empty and position still moves on by two, so callers read while
// position <= end.
QString GetNextLine(const QString& text, qsizetype& position, qsizetype end);

// Throws std::system_error when the file cannot be opened or read, or is no regular file.
TextFileEncoding GetTextFileEncoding(const QString& path);
