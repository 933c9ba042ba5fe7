/*
 * Writes byte sequences to a temporary file and checks which lines the reader returns for 8-bit,
 * UTF-8 and UTF-16 text. One helper stores the bytes and another reads until no further line
 * comes, so a table row needs just the bytes and the lines expected. A second test goes through
 * paths that cannot be opened and checks the error text and the caller's string.
 */
#include "import/CImportLineReader.h"

#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"
#include "support/import/ImportFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr auto Utf16 = TextFileEncoding::Utf16Le;
constexpr auto Utf8 = TextFileEncoding::Utf8;
constexpr auto Ansi = TextFileEncoding::Ansi;

class ImportLineReaderTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = folder.filePath("import.csv");
        WriteFileBytes(path, bytes);
        return path;
    }

    // A file read to its end must leave Error() empty, and that holds for ill-formed text too: it
    // ends the lines early without becoming an error.
    QStringList Lines(const QByteArray& bytes) {
        CImportLineReader reader;
        EXPECT_TRUE(reader.Open(Write(bytes))) << reader.Error().toStdString();
        QStringList lines;
        QString line;
        while (reader.Next(line))
            lines << line;
        EXPECT_EQ(reader.Error(), QString());
        return lines;
    }

    QTemporaryDir folder;
};

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

TEST_F(ImportLineReaderTest, SplitsEachEncodingAtItsOwnLineEnds) {
    const QString threeLines = "ID,Name\r\n1,Ann\r\n2,Bob\r\n";
    const QString lfOnly = "1,Ann\n2,Bob\n";
    // Unmarked text splits at LF, and a CR is dropped only directly before it. An empty file has
    // no line, but a lone mark gives one empty line. A bad byte ends the text: "th\xFFree" leaves
    // "th", and "four" does not come.
    const LinesCase cases[] = {
        {"8-bit CR LF", ImportFileBytes(Ansi, threeLines), {"ID,Name", "1,Ann", "2,Bob"}},
        {"8-bit LF", ImportFileBytes(Ansi, lfOnly), {"1,Ann", "2,Bob"}},
        {"8-bit last line without end", "1,Ann\n2,Bob", {"1,Ann", "2,Bob"}},
        {"8-bit CR not before LF stays", "a\rb\r\n\rc\r", {"a\rb", "\rc\r"}},
        {"8-bit empty lines", "a\n\n\r\nb\n", {"a", "", "", "b"}},
        {"8-bit empty file", "", {}},
        {"8-bit single byte characters", "Caf\xE9,\xC8\n", {QString::fromLatin1("Caf\xE9,\xC8")}},
        {"8-bit valid UTF-8", "Caf\xC3\xA9\n", {QString::fromUtf8("Caf\xC3\xA9")}},
        {"UTF-8 CR LF", ImportFileBytes(Utf8, threeLines), {"ID,Name", "1,Ann", "2,Bob"}},
        {"UTF-8 LF is no line end", ImportFileBytes(Utf8, lfOnly), {lfOnly}},
        {"UTF-8 last line without end", ImportFileBytes(Utf8, "a\r\nb"), {"a", "b"}},
        {"UTF-8 only the mark", ImportFileBytes(Utf8, ""), {""}},
        {"UTF-8 ill-formed byte in line 3",
         "\xEF\xBB\xBFone\r\ntwo\r\nth\xFFree\r\nfour\r\n",
         {"one", "two", "th"}},
        {"UTF-8 cut off at the end",
         "\xEF\xBB\xBF\xC4\x8C\r\nab\xC4",
         {QString::fromUtf8("Č"), "ab"}},
        {"UTF-16 CR LF", ImportFileBytes(Utf16, threeLines), {"ID,Name", "1,Ann", "2,Bob"}},
        {"UTF-16 LF is no line end", ImportFileBytes(Utf16, lfOnly), {lfOnly}},
        {"UTF-16 only the mark", ImportFileBytes(Utf16, ""), {""}},
        {"UTF-16 odd last byte",
         ImportFileBytes(Utf16, QString::fromUtf8("Čitač")) + "x",
         {QString::fromUtf8("Čitač")}},
        {"UTF-16 empty lines", ImportFileBytes(Utf16, "\r\n\r\na"), {"", "", "a"}},
    };
    for (const LinesCase& test : cases)
        EXPECT_EQ(Lines(test.bytes), test.lines) << test.name;
}

TEST_F(ImportLineReaderTest, AFileThatCannotBeOpenedGivesItsPathAndTheReason) {
    const NamedPipe pipe(folder.filePath("pipe.csv"));
    for (const QString& path : {folder.filePath("missing.csv"), folder.path(), pipe.Path(),
                                QStringLiteral("/dev/null")}) {
        CImportLineReader reader;
        EXPECT_FALSE(reader.Open(path));
        EXPECT_TRUE(reader.Error().startsWith(path + "\n")) << reader.Error().toStdString();
        // The path and its line break are not enough; a reason must follow them.
        EXPECT_GT(reader.Error().size(), path.size() + 1);
        QString line = "untouched";
        EXPECT_FALSE(reader.Next(line));
        EXPECT_EQ(line, "untouched");
    }
    // Opening a pipe for reading can block until a writer comes, so it has to be refused unopened.
    EXPECT_EQ(pipe.Readers(), 0);
}

} // namespace
