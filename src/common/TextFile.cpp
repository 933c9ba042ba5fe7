/*
 * Cuts a text in memory into lines ended by CR LF, and tells a file's encoding from its first
 * bytes.
 */
#include "common/TextFile.h"

#include "common/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

QString GetNextLine(const QString& text, qsizetype& position, qsizetype end) {
    end = std::min(end, text.size());
    // A position beyond end tells the caller that the lines are used up. "AB\r\nC" gives "AB" and
    // position 4, then "C" and 7, past the size of 5. A text ending in CR LF yields one more,
    // empty line.
    if (position > end) {
        position += 2;
        return QString();
    }
    qsizetype lineEnd = position;
    while (lineEnd < end &&
           !(text[lineEnd] == u'\r' && lineEnd + 1 < end && text[lineEnd + 1] == u'\n'))
        ++lineEnd;
    const QString line = text.mid(position, lineEnd - position);
    position = lineEnd + 2;
    return line;
}

TextFileEncoding GetTextFileEncoding(const QString& path) {
    const auto fail = [&path] {
        throw std::system_error(errno, std::generic_category(), path.toStdString());
    };
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        fail();
    unsigned char head[3] = {};
    ssize_t got = 0;
    // One read may return fewer bytes than asked for.
    while (got < 3) {
        const ssize_t n = ::read(fd, head + got, 3 - got);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Kept aside because close may change errno.
            const int error = errno;
            ::close(fd);
            errno = error;
            fail();
        }
        got += n;
    }
    ::close(fd);
    if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE)
        return TextFileEncoding::Utf16Le;
    if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
        return TextFileEncoding::Utf8;
    return TextFileEncoding::Ansi;
}
