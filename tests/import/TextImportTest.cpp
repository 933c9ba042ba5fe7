/*
 * Imports delimited text files into a test database and compares the totals shown with the holders
 * stored. The fixture keeps one set of parameters, which a test may change before it writes the
 * file and runs the import. "Found" counts lines and "imported" counts rows whose medium was
 * stored, so the two differ for titles, blank lines, refused rows and media already held. The last
 * tests cover failures that stop the whole run instead of a single row.
 */
#include "import/CTextImport.h"

#include "support/core/MaintenanceFixture.h"
#include "support/env/TestFiles.h"
#include "support/import/ImportFiles.h"
#include "support/import/ImportedHolders.h"

#include "platform/os/EndRequest.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// The start of validity is joined from two values: the day of this one and the time of the next.
// The 23:59:59 here and the 1899 date there must not show up in ValidFrom.
const QDateTime ValidFromDate(QDate(2026, 3, 1), QTime(23, 59, 59));
const QDateTime ValidFromTime(QDate(1899, 12, 30), QTime(7, 30, 15));
constexpr const char* ValidFrom = "2026-03-01 07:30:15";

class TextImportTest : public ::testing::Test, protected MaintenanceFixture {
protected:
    explicit TextImportTest(TestDatabase::Content content = TestDatabase::Content::Schema)
        : MaintenanceFixture(content) {
        params.filePath = env.root() + "/holders.csv";
        // Field numbers count from 0: in "C1,Ann,12345678" the medium is field 2.
        params.idField = 0;
        params.nameField = 1;
        params.mediaIdField = 2;
        params.validFromDate = CDateTimeValue::FromQDateTime(ValidFromDate);
        params.validFromTime = CDateTimeValue::FromQDateTime(ValidFromTime);
    }

    void Import(TextFileEncoding encoding, const QString& text,
                ImportTarget target = ImportTarget::Categories) {
        WriteImportFile(params.filePath, encoding, text);
        Run(target);
    }

    void Run(ImportTarget target = ImportTarget::Categories) {
        // Drops the events of earlier runs, so that a loop over cases finds just the box of its
        // own run.
        ui.Clear();
        CTextImport(ui, database->Database()).Run(target, params);
    }

    static QString Totals(int found, int imported) {
        return QString("info:Total found: %1\nImported: %2").arg(found).arg(imported);
    }

    QStringList Holders(ImportTarget target = ImportTarget::Categories) {
        return ImportedHolders(*database, target);
    }

    // Has to match the text ImportedHolders() builds for a row: ID, name, medium and start of
    // validity, parted by bars.
    static QString Holder(const char* id, const char* name, const char* media) {
        return QString::fromUtf8(id) + "|" + QString::fromUtf8(name) + "|" + media + "|" +
               ValidFrom;
    }

    TextImportParams params;
};

// One row for each accepted length of a medium: 8 digits, 14 without the CRC pair, and the full
// 16. The Č shows whether the encoding was read correctly.
const QStringList ThreeRows = {"C1,Ann,12345678", "C2,Bob,00001234567944",
                               QString::fromUtf8("C3,Čedomir,2000001234567A01")};

struct EncodingCase {
    TextFileEncoding encoding;
    const char* lineEnd;
    bool finalLineEnd;
    int found;
    int imported;
};

TEST_F(TextImportTest, CountsTheRowsOfEveryEncodingAndLineEnd) {
    using enum TextFileEncoding;
    const EncodingCase cases[] = {
        {Ansi, "\r\n", true, 3, 3},
        {Ansi, "\n", true, 3, 3},
        {Ansi, "\n", false, 3, 3},
        {Utf8, "\r\n", true, 3, 3},
        {Utf8, "\r\n", false, 3, 3},
        {Utf16Le, "\r\n", true, 3, 3},
        {Utf16Le, "\r\n", false, 3, 3},
        // Marked text ends a line only at CR LF: the whole file is one row, whose media
        // field runs into the next line.
        {Utf8, "\n", true, 1, 0},
        {Utf16Le, "\n", true, 1, 0},
    };
    for (const EncodingCase& test : cases) {
        // Without this the media of the previous case would still be held, and the same rows would
        // be found but not imported.
        database->Clean();
        // join() puts the line end between rows only, so the one after the last row is added
        // apart. Its absence must not lose that row.
        const QString text = ThreeRows.join(test.lineEnd) + (test.finalLineEnd ? test.lineEnd : "");
        Import(test.encoding, text);
        const std::string name = std::to_string(int(test.encoding)) + " " +
                                 QString(test.lineEnd).toUtf8().toHex().toStdString() +
                                 (test.finalLineEnd ? " with final end" : "");
        EXPECT_EQ(Boxes(), QStringList{Totals(test.found, test.imported)}) << name;
        if (test.imported == 3)
            EXPECT_EQ(Holders(), (QStringList{Holder("C1", "Ann", "4E00001234567801"),
                                              Holder("C2", "Bob", "7700001234567944"),
                                              Holder("C3", "Čedomir", "2000001234567A01")}))
                << name;
        else
            EXPECT_EQ(Holders(), QStringList()) << name;
    }
}

struct RowsCase {
    const char* name;
    TextFileEncoding encoding;
    QString text;
    int found;
    QStringList holders;
};

TEST_F(TextImportTest, EveryLineIsFoundAndOnlyRowsWithAMediumAreImported) {
    using enum TextFileEncoding;
    // Blank lines count as found: the second case has three of them and one holder, so 4. Fields
    // are not trimmed, so " C1" keeps its blank while " 12345678" has 9 characters and is no
    // medium. Quotes do not protect a comma: "Ann, Jr" is split in two, and field 2 becomes the
    // text after that comma. A lone mark counts as one empty line, an empty file as none.
    const RowsCase cases[] = {
        {"a title line is no holder",
         Ansi,
         "ID,Name,Media ID\r\nC1,Ann,12345678\r\n",
         2,
         {Holder("C1", "Ann", "4E00001234567801")}},
        {"empty lines",
         Ansi,
         "\r\nC1,Ann,12345678\r\n\r\n\n",
         4,
         {Holder("C1", "Ann", "4E00001234567801")}},
        {"fields as they stand",
         Ansi,
         " C1, Ann ,12345678\r\nC2,Bob\r\nC3,Cy, 12345678\r\n",
         3,
         {Holder(" C1", " Ann ", "4E00001234567801")}},
        {"quotes are text", Ansi, "\"C1\",\"Ann, Jr\",12345678\r\n", 1, {}},
        {"UTF-8 with only its mark", Utf8, "", 1, {}},
        {"UTF-16 with only its mark", Utf16Le, "", 1, {}},
        {"empty 8-bit file", Ansi, "", 0, {}},
    };
    for (const RowsCase& test : cases) {
        database->Clean();
        Import(test.encoding, test.text);
        EXPECT_EQ(Boxes(), QStringList{Totals(test.found, test.holders.size())}) << test.name;
        EXPECT_EQ(Holders(), test.holders) << test.name;
    }
}

TEST_F(TextImportTest, AnIllFormedUtf8ByteEndsTheText) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow it, here the "C1" of the first row. The third line is cut to "C3,Cy", which is found
    // but has no medium, and C4 is not reached: 3 found, 2 imported.
    WriteFileBytes(params.filePath, "\xEF\xBB\xBF"
                                    "C1,Ann,12345678\r\nC2,Bob,87654321\r\nC3,Cy\xFF,11111111\r\n"
                                    "C4,Dan,22222222\r\n");
    Run();
    EXPECT_EQ(Boxes(), QStringList{Totals(3, 2)});
    EXPECT_EQ(Holders(), (QStringList{Holder("C1", "Ann", "4E00001234567801"),
                                      Holder("C2", "Bob", "1200008765432101")}));
}

TEST_F(TextImportTest, ARowWhoseCallFailsIsLeftOutAndTheRowsAroundItAreKept) {
    // With 51 characters the ID makes the procedure call fail. That undoes its own row, not the
    // one before it, and the run goes on to C3.
    const QString tooLongId(51, u'X');
    Import(TextFileEncoding::Ansi,
           "C1,Ann,12345678\r\n" + tooLongId + ",Bob,87654321\r\nC3,Cy,11111111\r\n");
    EXPECT_EQ(Boxes(), QStringList{Totals(3, 2)});
    EXPECT_EQ(Holders(), (QStringList{Holder("C1", "Ann", "4E00001234567801"),
                                      Holder("C3", "Cy", "B600001111111101")}));
}

TEST_F(TextImportTest, AMediumTheRegisterHoldsAlreadyIsFoundButNotImported) {
    // The procedure adds the second holder, but refuses its medium: the same from the same time.
    Import(TextFileEncoding::Ansi, "C1,Ann,12345678\r\nC2,Bob,4E00001234567801\r\n");
    EXPECT_EQ(Boxes(), QStringList{Totals(2, 1)});
    EXPECT_EQ(Holders(),
              (QStringList{Holder("C1", "Ann", "4E00001234567801"), "C2|Bob|<null>|<null>"}));
}

TEST_F(TextImportTest, UnitsGoIntoTheUnitRegisterWithTheChosenMediumType) {
    // The columns come in another order here: name, medium, ID. The RfCard type widens the same
    // digits to 4000001234567844, where the categories above got 4E00001234567801.
    params.idField = 2;
    params.nameField = 0;
    params.mediaIdField = 1;
    params.mediaType = MediaType::RfCard;
    Import(TextFileEncoding::Ansi, "Hall A,12345678,U1\r\n", ImportTarget::Units);
    EXPECT_EQ(Boxes(), QStringList{Totals(1, 1)});
    EXPECT_EQ(Holders(ImportTarget::Units),
              QStringList{Holder("U1", "Hall A", "4000001234567844")});
    EXPECT_EQ(Holders(ImportTarget::Categories), QStringList());
}

TEST_F(TextImportTest, AFileThatCannotBeOpenedImportsNothing) {
    params.filePath = env.root() + "/missing.csv";
    Run();
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:" + params.filePath + "\n")) << boxes[0].toStdString();
    EXPECT_EQ(Holders(), QStringList());
}

TEST_F(TextImportTest, AFailedCommitShowsTheEnginesTextAndKeepsNothing) {
    database->Execute("create exception e_refused 'commit refused'");
    // Both rows pass their calls and the refusal comes at the commit, so C1 is lost with FAIL. The
    // error takes the place of the totals.
    database->Execute("create trigger t_refuse on transaction commit as begin "
                      "if (exists(select 1 from tbl_category where category_id = 'FAIL')) then "
                      "exception e_refused; end");
    Import(TextFileEncoding::Ansi, "C1,Ann,12345678\r\nFAIL,Bob,87654321\r\n");
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("commit refused")) << boxes[0].toStdString();
    EXPECT_EQ(Holders(), QStringList());
}

TEST_F(TextImportTest, AnEndOfTheProcessStopsTheRunWithNothingImportedOrShown) {
    // The request is already set when the run starts, so the rows must not be committed, and
    // neither totals nor an error may be shown.
    EndRequest::Request();
    Import(TextFileEncoding::Ansi, "C1,Ann,12345678\r\nC2,Bob,87654321\r\n");
    EXPECT_EQ(Boxes(), QStringList());
    EXPECT_EQ(Holders(), QStringList());
}

class TextImportWithoutSchemaTest : public TextImportTest {
protected:
    TextImportWithoutSchemaTest() : TextImportTest(TestDatabase::Content::Empty) {}
};

// A row whose call fails is skipped silently, but a call that cannot be prepared would fail for
// any row. It ends the run with one error box and no totals.
TEST_F(TextImportWithoutSchemaTest, ACallThatCannotBePreparedIsShownAndNothingIsCounted) {
    Import(TextFileEncoding::Ansi, "C1,Ann,12345678\r\n");
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("SP_IMPORT_CATEGORY", Qt::CaseInsensitive))
        << boxes[0].toStdString();
}

} // namespace
