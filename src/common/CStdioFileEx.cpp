/*
 * Reads and writes text lines over a C stream. Open settles the encoding for reading, and
 * ReadString then picks the UTF-16 or the byte reader by it, while WriteString goes by the open
 * flags. The stream position also counts: at offset zero the UTF-16 paths skip or write the
 * byte-order mark.
 */
#include "common/CStdioFileEx.h"

#include "common/TextConversion.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

QString ErrorText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// Removes one line end only: "a\r\r\n" becomes "a\r".
void CutLineEnd(QString& line) {
    if (line.endsWith(QLatin1String("\r\n")))
        line.chop(2);
    else if (line.endsWith(u'\r') || line.endsWith(u'\n'))
        line.chop(1);
}

} // namespace

CStdioFileEx::~CStdioFileEx() {
    Close();
}

bool CStdioFileEx::SetCodePage(int codePage) {
    if (codePage != CodePageAnsi && codePage != CodePageUtf8)
        return false;
    m_codePage = codePage;
    return true;
}

// Looks for the UTF-16 mark only when neither binary, create nor write mode is asked for.
// Resetting m_utf16 keeps a reused object from carrying over the previous file's encoding.
unsigned CStdioFileEx::PrepareOpen(const QString& path, unsigned flags) {
    m_utf16 = false;
    if (!(flags & typeBinary) && !(flags & (modeCreate | modeWrite))) {
        m_utf16 = IsFileUnicode(path);
        if (m_utf16)
            flags = (flags & ~typeText) | typeBinary;
    }
    m_openFlags = flags;
    return flags;
}

bool CStdioFileEx::Open(const QString& path, unsigned flags, QString* error) {
    Close();
    flags = PrepareOpen(path, flags);
    int openFlags = O_CLOEXEC;
    const char* streamMode = "r";
    if (flags & modeReadWrite) {
        openFlags |= O_RDWR;
        streamMode = "r+";
    } else if (flags & modeWrite) {
        openFlags |= O_WRONLY;
        // With fdopen, "w" does not truncate; only O_TRUNC below does. Opening with modeCreate and
        // modeNoTruncate thus keeps the contents and writes over them from the start.
        streamMode = "w";
    } else {
        openFlags |= O_RDONLY;
    }
    if (flags & modeCreate) {
        openFlags |= O_CREAT;
        if (!(flags & modeNoTruncate))
            openFlags |= O_TRUNC;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), openFlags, 0666);
    if (fd >= 0) {
        m_file = ::fdopen(fd, streamMode);
        if (!m_file) {
            // close may change errno, which the error text below is made from.
            const int fdopenError = errno;
            ::close(fd);
            errno = fdopenError;
        }
    }
    if (!m_file) {
        if (error)
            *error = ErrorText(errno);
        return false;
    }
    return true;
}

bool CStdioFileEx::Close() {
    if (!m_file)
        return true;
    // fclose flushes, so a late write error shows up here. The stream is gone even on failure,
    // hence the pointer is always cleared. The destructor drops this result.
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

bool CStdioFileEx::ReadString(QString& line) {
    line.clear();
    if (!m_file)
        return false;
    if (!(m_utf16 ? ReadUtf16Line(line) : ReadByteLine(line)))
        return false;
    CutLineEnd(line);
    return true;
}

bool CStdioFileEx::ReadUtf16Line(QString& line) {
    if (std::ftell(m_file) == 0) {
        unsigned char mark[2];
        if (std::fread(mark, 1, 2, m_file) != 2)
            return false;
    }
    // Tells an empty line, which has read its line feed, from the end of the file.
    bool any = false;
    unsigned char unit[2];
    while (std::fread(unit, 1, 2, m_file) == 2) {
        any = true;
        // Low byte first: 0x0D then 0x01 gives 0x010D, "č".
        const char16_t c = static_cast<char16_t>(unit[0] | (unit[1] << 8));
        line.append(QChar(c));
        if (c == u'\n')
            break;
    }
    return any;
}

bool CStdioFileEx::ReadByteLine(QString& line) {
    // Whole lines, however long: a line cut into pieces would turn into several rows.
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&buffer, &capacity, m_file);
    if (length >= 0) {
        const std::string_view bytes(buffer, static_cast<std::size_t>(length));
        if (m_codePage == CodePageUtf8) {
            const std::string_view text = bytes.substr(0, bytes.find('\0'));
            line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        } else {
            line = ToWide(bytes);
        }
    }
    // getline may allocate even when it fails, so the buffer is freed on both paths.
    std::free(buffer);
    return length >= 0;
}

bool CStdioFileEx::WriteString(const QString& text) {
    if (!m_file)
        return false;
    const std::string bytes =
        (m_openFlags & modeWriteUtf16) ? Utf16LeBytes(text) : ToAnsiString(text);
    return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}

std::string CStdioFileEx::Utf16LeBytes(const QString& text) const {
    std::string bytes;
    // An empty text written at the start still puts out the mark.
    if (std::ftell(m_file) == 0)
        bytes = "\xFF\xFE";
    for (QChar c : text) {
        if (c.isNull())
            break;
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

bool CStdioFileEx::IsFileUnicode(const QString& path) {
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rbe");
    // A file that cannot be opened counts as not UTF-16; Open then meets the error itself and
    // reports it.
    if (!file)
        return false;
    unsigned char mark[2] = {};
    const bool unicode = std::fread(mark, 1, 2, file) == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
    std::fclose(file);
    return unicode;
}
