/*
 * Pins the exact bytes CReportXmlWriter puts into a file. Rows go through one fixture helper that
 * opens the writer, writes each row, closes it and reads the file back, so the tests compare whole
 * documents rather than single attributes. The last test leaves the helper aside and drives the
 * writer by hand, because there Open or Close has to fail.
 */
#include "reports/CReportXmlWriter.h"

#include "support/env/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ListingRow = CReportXmlWriter::ListingRow;
using ReportRow = CReportXmlWriter::ReportRow;

const QByteArray kStart = "<?xml version='1.0' encoding='utf-8'?>\n<data>\n";
const QByteArray kEnd = "</data>\n";

class ReportXmlWriterTest : public ::testing::Test {
protected:
    // The file is read only after Close, since earlier bytes may still sit in a buffer. The checks
    // are EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    template <typename Row> QByteArray Written(const std::vector<Row>& rows) {
        const QString path = m_dir.filePath("report.xml");
        CReportXmlWriter writer;
        EXPECT_TRUE(writer.Open(path)) << writer.Error().toStdString();
        for (const Row& row : rows)
            EXPECT_TRUE(writer.Write(row));
        EXPECT_TRUE(writer.Close()) << writer.Error().toStdString();
        return FileBytes(path);
    }

    QTemporaryDir m_dir;
};

TEST_F(ReportXmlWriterTest, ListingRowsAreNumberedFromOne) {
    // The rows hold no number of their own; the writer counts them. An unset time comes out as
    // 1900-01-01 00:00:00, while an unset totaliser and the negative -3 both become empty text.
    // Zero is a real value and stays '0'.
    const std::vector<ListingRow> rows = {
        {{2024, 3, 5, 8, 0, 1}, "00A1", "5A0000012345601", {2024, 3, 6, 17, 30, 0}, 0},
        {{}, "00A1", "", {}, std::nullopt},                           // NULL times and totaliser
        {{2024, 12, 31, 23, 59, 59}, "1F2E", "44", {2025, 1, 1}, -3}, // a negative totaliser
        {{2024, 1, 2, 3, 4, 5}, "00A1", "AB", {2024, 1, 2, 3, 4, 6}, 65535},
    };
    EXPECT_EQ(Written(rows),
              kStart +
                  "\t<row rowcount='1' reg_dt='2024-03-05 08:00:01' term_id='00A1' "
                  "button_id='5A0000012345601' reg_dt_dl='2024-03-06 17:30:00' "
                  "reg_totalizer='0'/>\n"
                  "\t<row rowcount='2' reg_dt='1900-01-01 00:00:00' term_id='00A1' button_id='' "
                  "reg_dt_dl='1900-01-01 00:00:00' reg_totalizer=''/>\n"
                  "\t<row rowcount='3' reg_dt='2024-12-31 23:59:59' term_id='1F2E' button_id='44' "
                  "reg_dt_dl='2025-01-01 00:00:00' reg_totalizer=''/>\n"
                  "\t<row rowcount='4' reg_dt='2024-01-02 03:04:05' term_id='00A1' button_id='AB' "
                  "reg_dt_dl='2024-01-02 03:04:06' reg_totalizer='65535'/>\n" +
                  kEnd);
}

TEST_F(ReportXmlWriterTest, ReportRowsCarryEveryColumnEscapedInUtf8) {
    ReportRow full;
    // One timestamp feeds three attributes: this one appears whole in cdt, its date in cd and its
    // time in ct. An unset one leaves all three empty, unlike in the listing.
    full.categoryDt = CTimestamp(2026, 1, 1, 8, 10, 0);
    full.categoryId = "C&1";
    full.categoryName = QStringLiteral("Čačak <'R&D'>");
    full.regDt = CTimestamp(2026, 1, 1, 9, 40, 31);
    full.unitId = "U1";
    full.unitName = "say \"North\"";
    full.termId = "0001";
    // The %1 must survive as text; filling a template with QString::arg in several steps could
    // replace it.
    full.termName = "%1 Gate";
    // 5431 seconds are 1 h 30 min 31 s (3600 + 1800 + 31), the span from categoryDt to regDt.
    // Hours are written plainly and may pass 24, as 25 does below; minutes and seconds get two
    // digits, so 5 becomes '05'.
    full.totalSec = 5431;
    full.deltaHour = 1;
    full.deltaMin = 30;
    full.deltaSec = 31;
    full.deltaPrevHour = 25;
    full.deltaPrevMin = 5;
    full.deltaPrevSec = 0;
    ReportRow bare; // no category, unit or reader name, as sp_report gives them
    bare.regDt = CTimestamp(2026, 1, 2, 0, 0, 0);
    bare.termId = "0002";
    bare.totalSec = bare.deltaHour = bare.deltaMin = bare.deltaSec = 0;
    bare.deltaPrevHour = bare.deltaPrevMin = bare.deltaPrevSec = 0;
    ReportRow nulls; // numbers and times the procedure left NULL
    nulls.termId = "0003";

    // The UTF-8 bytes of the name are split over several literals because a hex escape takes in as
    // many hex digits as follow: \x8c directly before an a would be read as \x8ca.
    EXPECT_EQ(Written(std::vector<ReportRow>{full, bare, nulls}),
              kStart +
                  "\t<row snum='1' cdt='2026-01-01 08:10:00' cd='2026-01-01' ct='08:10:00' "
                  "cid='C&amp;1' cname='\xc4\x8c"
                  "a\xc4\x8d"
                  "ak &lt;&apos;R&amp;D&apos;&gt;' "
                  "udt='2026-01-01 09:40:31' ud='2026-01-01' ut='09:40:31' uid='U1' "
                  "uname='say &quot;North&quot;' termid='0001' termname='%1 Gate' "
                  "totalsec='5431' deltahour='1' deltamin='30' deltasec='31' "
                  "deltaprevhour='25' deltaprevmin='05' deltaprevsec='00' />\n"
                  "\t<row snum='2' cdt='' cd='' ct='' cid='' cname='' udt='2026-01-02 00:00:00' "
                  "ud='2026-01-02' ut='00:00:00' uid='' uname='' termid='0002' termname='' "
                  "totalsec='0' deltahour='0' deltamin='00' deltasec='00' deltaprevhour='0' "
                  "deltaprevmin='00' deltaprevsec='00' />\n"
                  "\t<row snum='3' cdt='' cd='' ct='' cid='' cname='' udt='' ud='' ut='' uid='' "
                  "uname='' termid='0003' termname='' totalsec='' deltahour='' deltamin='' "
                  "deltasec='' deltaprevhour='' deltaprevmin='' deltaprevsec='' />\n" +
                  kEnd);
}

TEST_F(ReportXmlWriterTest, NoRowsStillMakeAWholeDocument) {
    EXPECT_EQ(Written(std::vector<ReportRow>{}), kStart + kEnd);
}

TEST_F(ReportXmlWriterTest, AFileThatCannotBeWrittenIsAFailure) {
    CReportXmlWriter missing;
    EXPECT_FALSE(missing.Open(m_dir.filePath("none/report.xml")));
    EXPECT_FALSE(missing.Error().isEmpty());

    CReportXmlWriter full; // /dev/full takes the bytes into its buffer, then finds no space
    ASSERT_TRUE(full.Open("/dev/full"));
    ReportRow row;
    row.termName = QString(5000, u'x');
    // Twenty rows of 5000 characters make at least 100000 bytes. The result of Write is left open,
    // since it depends on when the buffer is flushed; Close must report the failure either way.
    for (int i = 0; i < 20; ++i)
        full.Write(row);
    EXPECT_FALSE(full.Close());
    EXPECT_TRUE(full.Error().contains("space")) << full.Error().toStdString();
}

} // namespace
