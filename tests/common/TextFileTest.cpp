/*
 * Checks how text files are cut into lines and how their encoding is told. GetNextLine is driven
 * as a caller's loop would drive it, through a position it moves itself; GetTextFileEncoding is
 * given real files, judged by their first bytes.
 */
#include "common/TextFile.h"
#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <system_error>
#include <vector>

TEST(GetNextLine, SplitsAtCrLfOnly) {
    struct Case {
        QString text;
        std::vector<QString> lines; // read while position <= end
    } cases[] = {
        {QStringLiteral("A\r\nB"), {"A", "B"}},
        {QStringLiteral("A\r\n"), {"A", ""}},
        {QStringLiteral(""), {""}},
        {QStringLiteral("a\rb\nc\r\nd"), {"a\rb\nc", "d"}}, // lone CR or LF stay in the line
        {QStringLiteral("x\r"), {"x\r"}},
        {QStringLiteral("\r\n\r\n"), {"", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<QString> lines;
        qsizetype position = 0;
        // The end itself still counts as a start: "A\r\n" has size 3, the first call moves the
        // position to 3, and the second returns the empty line after the last CR LF. With < that
        // line would be lost, and an empty text would give no line at all.
        while (position <= c.text.size())
            lines.push_back(GetNextLine(c.text, position, c.text.size()));
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
    }
}

TEST(GetNextLine, PositionsAfterEachLine) {
    const QString text = QStringLiteral("A\r\nB");
    qsizetype position = 0;
    EXPECT_EQ(GetNextLine(text, position, 4), QStringLiteral("A"));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(GetNextLine(text, position, 4), QStringLiteral("B"));
    // The last line also advances by its length plus two, though no CR LF follows: 3 + 1 + 2 = 6.
    // That puts the position past the end, 4, which is what stops a loop on position <= end.
    EXPECT_EQ(position, 6);
    EXPECT_EQ(GetNextLine(text, position, 4), QString());
    EXPECT_EQ(position, 8);
}

TEST(GetTextFileEncoding, DecidedByTheBytesPresent) {
    struct Case {
        QByteArray bytes;
        TextFileEncoding encoding;
    } cases[] = {
        {"", TextFileEncoding::Ansi},
        {"\xFF\xFE", TextFileEncoding::Utf16Le},
        {"\xFF\xFE"
         "a",
         TextFileEncoding::Utf16Le},
        {"\xFF"
         "a",
         TextFileEncoding::Ansi},
        {"\xFF", TextFileEncoding::Ansi},
        {"\xEF\xBB\xBF", TextFileEncoding::Utf8},
        {"\xEF\xBB\xBF"
         "id,name",
         TextFileEncoding::Utf8},
        {"\xEF\xBB", TextFileEncoding::Ansi},
        {"id,name\r\n", TextFileEncoding::Ansi},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("import.txt");
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        EXPECT_EQ(GetTextFileEncoding(path), c.encoding) << c.bytes.toHex().toStdString();
    }
}

TEST(GetTextFileEncoding, UnreadableFileThrows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const NamedPipe pipe(dir.filePath("pipe.txt"));
    EXPECT_THROW(GetTextFileEncoding(dir.filePath("missing.txt")), std::system_error);
    EXPECT_THROW(GetTextFileEncoding(dir.path()), std::system_error); // a folder
    EXPECT_THROW(GetTextFileEncoding(pipe.Path()), std::system_error);
    // A plain open for reading would wait here for a writer, so the pipe must be refused before it
    // is opened that way.
    EXPECT_EQ(pipe.Readers(), 0);
}
