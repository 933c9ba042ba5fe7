#pragma once

#include <QString>

#include <cstdio>
#include <string>

// A text file read and written line by line in UTF-8, in 8-bit text or, with modeWriteUtf16, in
// UTF-16LE with its byte-order mark; a UTF-16LE file with the mark is recognised when read.
// Text is written as given: the caller supplies the line ends it wants.
class CStdioFileEx {
public:
    // Open flags, with the values callers know them by.
    static constexpr unsigned modeRead = 0x0000;
    static constexpr unsigned modeWrite = 0x0001;
    static constexpr unsigned modeReadWrite = 0x0002;
    static constexpr unsigned shareDenyNone = 0x0040; // files are always shared here
    static constexpr unsigned modeCreate = 0x1000;
    static constexpr unsigned modeNoTruncate = 0x2000;
    static constexpr unsigned typeText = 0x4000;
    static constexpr unsigned typeBinary = 0x8000;
    static constexpr unsigned modeWriteUtf16 = 0x20000;

    // 8-bit text: written as UTF-8, read as UTF-8 when a line is valid UTF-8, else one
    // character per byte.
    static constexpr int CodePageAnsi = -1;
    // UTF-8 without a byte-order mark; ill-formed bytes read as U+FFFD.
    static constexpr int CodePageUtf8 = 65001;

    CStdioFileEx() = default;
    ~CStdioFileEx();
    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;

    // False for a code page other than the two above; the current one stays.
    bool SetCodePage(int codePage);

    // error, when given, receives the reason of a failure.
    bool Open(const QString& path, unsigned flags, QString* error = nullptr);
    // False when the buffered data could not be written.
    bool Close();

    // The next line without its line end (CR LF, LF or CR); false at the end of the file.
    // The text of an 8-bit line ends at a NUL byte.
    bool ReadString(QString& line);
    // Writes the text up to its first NUL; false when the write failed.
    bool WriteString(const QString& text);

    // Whether the file starts with the UTF-16LE byte-order mark.
    static bool IsFileUnicode(const QString& path);

private:
    unsigned PrepareOpen(const QString& path, unsigned flags);
    bool ReadUtf16Line(QString& line);
    bool ReadByteLine(QString& line);
    // The mark first when at the start of the file.
    std::string Utf16LeBytes(const QString& text) const;

    std::FILE* m_file = nullptr;
    bool m_utf16 = false;
    unsigned m_openFlags = 0;
    int m_codePage = CodePageAnsi;
};
