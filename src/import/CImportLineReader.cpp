/*
 * Gives out a text file line by line in one of two modes, which Open chooses by the encoding it
 * detects. Marked text is decoded into m_text at once and Next walks through it by m_position;
 * 8-bit text stays in the open file and is read as Next asks for it. Open must come before Next,
 * and an error recorded by Fail ends the reading.
 */
#include "import/CImportLineReader.h"

#include "common/RegularFile.h"
#include "common/TextConversion.h"
#include "import/FileErrorText.h"

#include <system_error>
#include <vector>

namespace {

constexpr qint64 Utf16MarkSize = 2;
constexpr qint64 Utf8MarkSize = 3;

QString FromUtf16Le(const QByteArray& bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    // The low byte comes first: AC 20 gives 0x20AC. Without the casts a signed char of 0x80 or
    // more would fill the high bits with ones. Halving the size drops an odd last byte.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return text;
}

// Strict: the text up to the first sequence that cannot be decoded.
QString FromUtf8Strict(const QByteArray& bytes) {
    // One unit per byte is always enough: three UTF-8 bytes give one unit and four give two.
    std::vector<char16_t> units(static_cast<std::size_t>(bytes.size()));
    const char* source = bytes.constData();
    char16_t* target = units.data();
    Utf8ToUtf16(source, source + bytes.size(), target, target + units.size(),
                ConversionMode::Strict);
    return QString::fromUtf16(units.data(), target - units.data());
}

} // namespace

// Returns false so that callers can record the reason and leave in one statement.
bool CImportLineReader::Fail(const QString& reason) {
    m_error = FileErrorText(m_path, reason);
    return false;
}

bool CImportLineReader::Open(const QString& path) {
    m_path = path;
    TextFileEncoding encoding = TextFileEncoding::Ansi;
    try {
        encoding = GetTextFileEncoding(path);
    } catch (const std::system_error& error) {
        return Fail(QString::fromStdString(error.code().message()));
    }
    QString reason;
    if (!OpenRegularFile(m_file, path, reason))
        return Fail(reason);
    m_marked = encoding != TextFileEncoding::Ansi;
    return !m_marked || ReadMarkedText(encoding);
}

bool CImportLineReader::ReadMarkedText(TextFileEncoding encoding) {
    const bool utf16 = encoding == TextFileEncoding::Utf16Le;
    // Skips the byte-order mark, which would otherwise become part of the first line.
    if (!m_file.seek(utf16 ? Utf16MarkSize : Utf8MarkSize))
        return Fail(m_file.errorString());
    const QByteArray bytes = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError)
        return Fail(m_file.errorString());
    m_file.close();
    m_text = utf16 ? FromUtf16Le(bytes) : FromUtf8Strict(bytes);
    return true;
}

bool CImportLineReader::Next(QString& line) {
    if (!m_error.isEmpty())
        return false;
    if (!m_marked)
        return NextByteLine(line);
    // With nothing after the mark, position and size are both 0; m_firstTaken lets that one empty
    // line out before the end is reported.
    if (m_firstTaken && m_position >= m_text.size())
        return false;
    m_firstTaken = true;
    line = GetNextLine(m_text, m_position, m_text.size());
    return true;
}

bool CImportLineReader::NextByteLine(QString& line) {
    if (!m_file.isOpen() || m_file.atEnd())
        return false;
    QByteArray bytes = m_file.readLine();
    if (m_file.error() != QFileDevice::NoError)
        return Fail(m_file.errorString());
    // "ab" with CR LF gives "ab"; a CR that ends the last line without an LF stays in it.
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    line = ToWide(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return true;
}
