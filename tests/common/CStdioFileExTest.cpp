/*
 * Checks the text file class by writing through it and comparing raw bytes, and by putting raw
 * bytes on disk and comparing the lines it reads. Contents and Put go around the class, so an
 * error in writing cannot be hidden by a matching one in reading. Each test works on one path in
 * its own temporary folder, where no file exists until the test makes it.
 */
#include "common/CStdioFileEx.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

class CStdioFileExTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path() const { return m_dir.filePath("file.txt"); }

    QByteArray Contents() const {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void Put(const QByteArray& bytes) const { WriteFileBytes(Path(), bytes); }

    // Reads until ReadString returns false, and then checks that this last call left the string
    // empty instead of keeping the previous line.
    std::vector<QString> Lines(int codePage = CStdioFileEx::CodePageAnsi) const {
        CStdioFileEx file;
        EXPECT_TRUE(file.SetCodePage(codePage));
        EXPECT_TRUE(file.Open(Path(), CStdioFileEx::modeRead | CStdioFileEx::typeText));
        std::vector<QString> lines;
        QString line;
        while (file.ReadString(line))
            lines.push_back(line);
        EXPECT_TRUE(line.isEmpty());
        return lines;
    }

    QTemporaryDir m_dir;
};

constexpr unsigned CreateWrite =
    CStdioFileEx::modeCreate | CStdioFileEx::modeWrite | CStdioFileEx::shareDenyNone;

} // namespace

TEST_F(CStdioFileExTest, Utf8WrittenWithoutMarkAndReadBack) {
    {
        CStdioFileEx file;
        ASSERT_TRUE(file.SetCodePage(CStdioFileEx::CodePageUtf8));
        ASSERT_TRUE(file.Open(Path(), CreateWrite));
        EXPECT_TRUE(file.WriteString(QStringLiteral("<r a=\"\u010Dx\"/>\n")));
        // A null string is written successfully and adds no bytes.
        EXPECT_TRUE(file.WriteString(QString()));
        EXPECT_TRUE(file.WriteString(QStringLiteral("\u4E2D\n")));
        EXPECT_TRUE(file.Close());
    }
    // The bytes start with '<', so there is no mark. U+010D becomes C4 8D and U+4E2D becomes E4 B8
    // AD.
    EXPECT_EQ(Contents(), QByteArray("<r a=\"\xC4\x8Dx\"/>\n\xE4\xB8\xAD\n"));
    EXPECT_EQ(
        Lines(CStdioFileEx::CodePageUtf8),
        (std::vector<QString>{QStringLiteral("<r a=\"\u010Dx\"/>"), QStringLiteral("\u4E2D")}));
}

TEST_F(CStdioFileExTest, EightBitTextIsWrittenAsUtf8) {
    {
        CStdioFileEx file;
        // No code page is set, so this shows the default. The lone surrogate DC00 cannot be
        // encoded and becomes EF BF BD, the replacement character.
        ASSERT_TRUE(file.Open(Path(), CreateWrite));
        EXPECT_TRUE(file.WriteString(QStringLiteral("\u00E9\r\n")));
        EXPECT_TRUE(file.WriteString(QString(u'a') + QChar(0xDC00) + u'b')); // unpaired surrogate
    }
    // The literal is split because a hex escape takes in all hex digits that follow, and 'b' is
    // one of them.
    EXPECT_EQ(Contents(), QByteArray("\xC3\xA9\r\na\xEF\xBF\xBD"
                                     "b"));
}

TEST_F(CStdioFileExTest, Utf16WrittenWithMarkAndReadInTextMode) {
    {
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(Path(), CreateWrite | CStdioFileEx::modeWriteUtf16));
        EXPECT_TRUE(file.WriteString(QStringLiteral("A\u010D\r\n")));
        EXPECT_TRUE(file.WriteString(QStringLiteral("B\r\n\r\nC")));
    }
    const QByteArray bytes = Contents();
    // The length 6 is given because the text contains a NUL byte, at which a plain literal would
    // end.
    EXPECT_EQ(bytes.left(6), QByteArray("\xFF\xFE"
                                        "A\0\x0D\x01",
                                        6)); // one mark only
    // Two bytes of mark and 10 units of two bytes: 4 from the first string and 6 from the second,
    // 22 in all. A second mark would make it 24.
    EXPECT_EQ(bytes.size(), 2 + 2 * 10);
    EXPECT_TRUE(CStdioFileEx::IsFileUnicode(Path()));
    EXPECT_EQ(Lines(), (std::vector<QString>{QStringLiteral("A\u010D"), QStringLiteral("B"),
                                             QString(), QStringLiteral("C")}));
}

TEST_F(CStdioFileExTest, EightBitLinesByTheReadingRule) {
    // A line ends at LF, and a CR right before it is dropped. Decoding is settled line by line: C4
    // 8D is valid UTF-8 and gives U+010D, while E8 alone is not and gives U+00E8. A line that
    // begins with NUL still counts, but reads as empty.
    struct Case {
        QByteArray bytes;
        std::vector<QString> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}}, // last line without line end
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r\n", {"a\rb"}}, // a CR inside stays
        {"\n\n", {"", ""}},
        {"\xC4\x8D\r\n\xE8\r\n", {QStringLiteral("\u010D"), QStringLiteral("\u00E8")}},
        {QByteArray("\0x\n", 3), {""}}, // a line that begins with a NUL byte
    };
    for (const Case& c : cases) {
        Put(c.bytes);
        EXPECT_EQ(Lines(), c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST_F(CStdioFileExTest, LongLineIsReadWhole) {
    const QByteArray line(10000, 'x');
    Put(line + "\r\nend");
    EXPECT_EQ(Lines(), (std::vector<QString>{QString::fromLatin1(line), QStringLiteral("end")}));
}

// Opening alone decides the matter, as nothing is written: modeCreate empties an existing file,
// and modeNoTruncate keeps "old".
TEST_F(CStdioFileExTest, CreateTruncatesUnlessNoTruncate) {
    Put("old\n");
    {
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(Path(), CreateWrite | CStdioFileEx::modeNoTruncate));
    }
    EXPECT_EQ(Contents(), QByteArray("old\n"));
    {
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(Path(), CreateWrite));
    }
    EXPECT_EQ(Contents(), QByteArray());
}

TEST_F(CStdioFileExTest, FailuresAreReported) {
    // One object goes through all the failures and must still open and write afterwards.
    CStdioFileEx file;
    QString error;
    EXPECT_FALSE(file.Open(Path(), CStdioFileEx::modeRead, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(file.Open(Path(), CStdioFileEx::modeWrite)); // no modeCreate: must exist
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_FALSE(file.Open(m_dir.path(), CreateWrite));
    QString line;
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_FALSE(file.WriteString(QStringLiteral("x")));
    EXPECT_FALSE(CStdioFileEx::IsFileUnicode(Path()));

    // The refused page leaves the setting as it was: the letter is written as C3 A9, where code
    // page 1252 would give E9.
    EXPECT_FALSE(file.SetCodePage(1252));
    ASSERT_TRUE(file.Open(Path(), CreateWrite));
    EXPECT_TRUE(file.WriteString(QStringLiteral("\u00E9")));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Contents(), QByteArray("\xC3\xA9")); // still the default
}
