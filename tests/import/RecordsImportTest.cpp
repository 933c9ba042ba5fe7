/*
 * Runs the records import against a test database and checks the stored registrations, the message
 * boxes, the log and the order of the window's events. The file content is put together from
 * generated record lines, written under the test's root folder and offered as the file dialog's
 * choice. Parameterised cases cover how lines are split and decoded; the single tests cover empty
 * and unreadable files, duplicates, progress and database failures. The date is fixed, because the
 * full year of a record is worked out from it.
 */
#include "support/core/MaintenanceFixture.h"

#include "import/CRecordsImport.h"
#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 1, 15); // 2026 leaves 2 modulo 4

// A records-file line as a download writes it: the ROM bytes as the reader sent them, BCD
// time, the day and month bytes, totaliser, CRC, a blank and the terminal ID.
QString Line(int yearMod4, int month, int day, int hour, int minute, int second,
             const char* rom = "0123456789abcdef", const char* terminal = "0007") {
    // The year modulo 4 takes the top two bits and the day stands below it in BCD: remainder 2 and
    // day 10 give 0x80 | 0x10 = 0x90.
    const int dayByte = (yearMod4 << 6) | ((day / 10) << 4) | (day % 10);
    // The month is BCD in the low five bits, with a constant 3 above it that the import must not
    // take for part of the month: December gives 0x60 | 0x12 = 0x72.
    const int monthByte = (3 << 5) | ((month / 10) << 4) | (month % 10);
    return QString::asprintf("%s%02d%02d%02d%02X%02X00A5C3 %s", rom, second, minute, hour, dayByte,
                             monthByte, terminal);
}

// The default ROM bytes as they are stored: the byte order is reversed and the digits are
// capitals, so 01 23 ... EF becomes EF ... 23 01.
const char* const kMedia = "EFCDAB8967452301";

class RecordsImportTest : public ::testing::Test, protected MaintenanceFixture {
protected:
    explicit RecordsImportTest(TestDatabase::Content content = TestDatabase::Content::Schema)
        : MaintenanceFixture(content) {}

    void Import(const QByteArray& content) {
        // The dialog answers with this path, so it has to be set before Run(); the expected log
        // text is built from it as well.
        chosen = env.root() + "/Brisel-2026-01.txt";
        WriteFileBytes(chosen, content);
        Run();
    }

    void Run() {
        // The last argument stands in for the clock. With the real date the expected years would
        // shift as time goes on.
        CRecordsImport(ui, *log, database->Database(), [] { return kToday; }).Run();
    }

    QString Imported(int count) const { return QString("info:%1 records imported.").arg(count); }
};

struct ImportCase {
    const char* name;
    QByteArray content;
    QStringList stored; // "time media terminal", sorted
    int count;
};

// A case prints as its name, so that its test's name stays the same from build to build.
void PrintTo(const ImportCase& c, std::ostream* out) {
    *out << c.name;
}

class ImportCaseTest : public RecordsImportTest,
                       public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportCaseTest, StoresTheLinesOfARegistration) {
    const ImportCase& test = GetParam();
    Import(test.content);
    EXPECT_EQ(Boxes(), QStringList{Imported(test.count)});
    EXPECT_EQ(Registrations(), test.stored);
    EXPECT_EQ(LogTexts(), QStringList{"IMPORT " + chosen});
    EXPECT_EQ(asked->kind, FileChoice::Kind::Open);
    EXPECT_EQ(asked->filters, (QStringList{"Brisel Reg (*.txt *.TXT)", "All (*)"}));
}

QByteArray Bytes(const QString& text) {
    return text.toLatin1();
}

// The seconds follow the 16 ROM digits, so they are characters 16 and 17 of the line.
QString WithSeconds(QString line, const char* seconds) {
    return line.replace(16, 2, QString::fromLatin1(seconds));
}

// A record line has 37 characters, so 38 with a blank added or 36 after a cut is passed over like
// a header. A lone CR ends a line too. A year remainder becomes the latest fitting year up to
// 2026: 2 gives 2026, 1 gives 2025, 0 gives 2024 and 3 gives 2023. Month 13, hour 24 or 30
// February drop just their own line. Seconds "x5" are read as 5, and the terminal ID keeps its
// small letters.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportCaseTest,
    ::testing::Values(
        ImportCase{"LineEndsAndBlankLines",
                   Bytes(Line(2, 1, 10, 8, 0, 1) + "\r\n\r\n" + Line(2, 1, 10, 8, 0, 2) + "\n\n\n" +
                         Line(2, 1, 10, 8, 0, 3) + "\r" + Line(2, 1, 10, 8, 0, 4)),
                   {QString("2026-01-10 08:00:01 %1 0007").arg(kMedia),
                    QString("2026-01-10 08:00:02 %1 0007").arg(kMedia),
                    QString("2026-01-10 08:00:03 %1 0007").arg(kMedia),
                    QString("2026-01-10 08:00:04 %1 0007").arg(kMedia)},
                   4},
        ImportCase{"OtherLengthsOnly",
                   Bytes(Line(2, 1, 10, 8, 0, 1) + " \r\n" + Line(2, 1, 10, 8, 0, 1).left(36) +
                         "\r\nheader\r\n"),
                   {},
                   0},
        ImportCase{"YearFromItsRemainder",
                   Bytes(Line(1, 12, 31, 23, 59, 59) + "\r\n" + Line(2, 1, 14, 7, 30, 0) + "\r\n" +
                         Line(3, 6, 1, 12, 0, 0) + "\r\n" + Line(0, 2, 29, 6, 0, 0) + "\r\n"),
                   {QString("2023-06-01 12:00:00 %1 0007").arg(kMedia),
                    QString("2024-02-29 06:00:00 %1 0007").arg(kMedia),
                    QString("2025-12-31 23:59:59 %1 0007").arg(kMedia),
                    QString("2026-01-14 07:30:00 %1 0007").arg(kMedia)},
                   4},
        ImportCase{"ImpossibleDatesAreSkipped",
                   Bytes(Line(2, 0, 10, 8, 0, 0) + "\r\n" + Line(2, 13, 10, 8, 0, 0) + "\r\n" +
                         Line(2, 1, 0, 8, 0, 0) + "\r\n" + Line(2, 1, 10, 24, 0, 0) + "\r\n" +
                         Line(1, 2, 30, 8, 0, 0) + "\r\n" + Line(2, 1, 10, 8, 0, 0) + "\r\n"),
                   {QString("2026-01-10 08:00:00 %1 0007").arg(kMedia)},
                   1},
        ImportCase{
            "FieldsAsTheyStand",
            Bytes(WithSeconds(Line(2, 1, 10, 8, 0, 0, "01A2B3C4D5E6F708", "ab12"), "x5") + "\r\n"),
            {"2026-01-10 08:00:05 08F7E6D5C4B3A201 ab12"},
            1}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// An empty file has its own message and leaves no log entry, unlike a file whose lines all have
// another length: that one is logged and reports 0 records.
TEST_F(RecordsImportTest, AnEmptyFileHasNoRecords) {
    Import({});
    EXPECT_EQ(ui.Events(), (QStringList{"file-dialog", "info:Records file contains no records."}));
    EXPECT_EQ(LogTexts(), QStringList());
}

TEST_F(RecordsImportTest, CancelAndUnreadableFilesImportNothing) {
    // No path has been chosen yet, which the dialog treats as a cancel: no box may follow it.
    Run();
    EXPECT_EQ(ui.Events(), QStringList{"file-dialog"});

    // Nothing that is not a regular file is opened: a named pipe would hold the window.
    const NamedPipe pipe(env.root() + "/pipe.txt");
    ASSERT_TRUE(QDir(env.root()).mkdir("folder.txt"));
    const QStringList paths = {env.root() + "/missing.txt", pipe.Path(), env.root() + "/folder.txt",
                               QStringLiteral("/dev/null")};
    for (const QString& path : paths) {
        chosen = path;
        Run();
    }
    const QStringList boxes = Boxes();
    // One box for each path, in the same order; the loop below indexes both lists together and
    // relies on it.
    ASSERT_EQ(boxes.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(boxes[i].startsWith("error:" + paths[i] + "\n")) << boxes[i].toStdString();
    EXPECT_EQ(pipe.Readers(), 0);
    EXPECT_EQ(LogTexts(), QStringList());
}

TEST_F(RecordsImportTest, OnlyWhatIsStoredIsCounted) {
    // Every registration twice: the procedure stores the first and ignores the second.
    const QString first = Line(2, 1, 10, 8, 0, 1) + "\r\n";
    const QString second = Line(2, 1, 10, 8, 0, 2) + "\r\n";
    const QByteArray content = Bytes(first + second + first + second);
    Import(content);
    const QStringList stored = Registrations();
    ASSERT_EQ(stored.size(), 2);
    // The second run meets only registrations that are held already, so the table stays as it was
    // and the count is 0, not 4.
    Import(content);
    EXPECT_EQ(Registrations(), stored);
    EXPECT_EQ(Boxes(), (QStringList{Imported(2), Imported(0)}));
}

// The bar's range is 2 although the file has 3 lines, so the records are counted before the first
// step. The bar is hidden before the result is shown, and the wait state ends last.
TEST_F(RecordsImportTest, TheProgressBarMovesOncePerRegistration) {
    Import(Bytes(Line(2, 1, 10, 8, 0, 1) + "\r\nnot a record\r\n" + Line(2, 1, 10, 8, 0, 2)));
    EXPECT_EQ(ui.Events(), (QStringList{"file-dialog", "progress:2", "wait:on", "step", "step",
                                        "hide", Imported(2), "wait:off"}));
}

TEST_F(RecordsImportTest, AFailedCommitShowsNoCount) {
    database->Execute("create exception e_refused 'commit refused'");
    // Both rows are accepted when they are inserted; the trigger refuses at the commit, once it
    // finds the terminal FAIL. The valid first row must be gone as well, and no count may appear
    // beside the error.
    database->Execute("create trigger t_refuse on transaction commit as begin "
                      "if (exists(select 1 from tbl_reg where term_id = 'FAIL')) then "
                      "exception e_refused; end");
    Import(Bytes(Line(2, 1, 10, 8, 0, 1) + "\r\n" + Line(2, 1, 10, 8, 0, 2, kMedia, "FAIL")));
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("commit refused")) << boxes[0].toStdString();
    EXPECT_EQ(Registrations(), QStringList());
}

class ImportWithoutSchemaTest : public RecordsImportTest {
protected:
    ImportWithoutSchemaTest() : RecordsImportTest(TestDatabase::Content::Empty) {}
};

TEST_F(ImportWithoutSchemaTest, AStatementThatCannotBePreparedShowsNoCount) {
    Import(Bytes(Line(2, 1, 10, 8, 0, 1) + "\r\n"));
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("SP_ADD_REG", Qt::CaseInsensitive)) << boxes[0].toStdString();
    // The progress bar has to be taken down on the failure path too, and just once.
    EXPECT_EQ(ui.Events("hide").size(), 1);
}
} // namespace
