/*
 * Writes the report XML a row at a time, straight to the file. Open must come first and Close
 * last, since they write the start and end of the root element; each Write between them adds one
 * numbered row. Every line goes through WriteLine, which keeps the reason for a failure in
 * m_error.
 */
#include "reports/CReportXmlWriter.h"

#include "platform/db/TimestampText.h"
#include "reports/EscapeXml.h"

#include <cerrno>
#include <cstring>

namespace {

QString Escaped(QString text) {
    EscapeXml(text);
    return text;
}

// The date-time, its date and its time as three attributes' values.
struct Moment {
    // Splits by position: "1900-01-01 00:00:00" gives the date "1900-01-01" from the first ten
    // characters and the clock "00:00:00" from index 11, skipping the separator. Without a time
    // all three stay empty.
    explicit Moment(const std::optional<CTimestamp>& time) {
        if (!time)
            return;
        dateTime = TimestampText(*time);
        date = dateTime.left(10);
        clock = dateTime.mid(11);
    }
    QString dateTime;
    QString date;
    QString clock;
};

// The digits are a minimum width filled with zeros: with 2, 7 becomes "07" and 125 stays "125". No
// value gives an empty text, which keeps it distinct from 0.
QString Number(const std::optional<std::int32_t>& value, int digits = 1) {
    return value ? QString::asprintf("%0*d", digits, *value) : QString();
}

} // namespace

bool CReportXmlWriter::Open(const QString& path) {
    // Numbering starts again with each file, so a writer can be opened anew.
    m_rows = 0;
    m_file.SetCodePage(CStdioFileEx::CodePageUtf8);
    if (!m_file.Open(path,
                     CStdioFileEx::modeCreate | CStdioFileEx::modeWrite |
                         CStdioFileEx::shareDenyNone | CStdioFileEx::typeText,
                     &m_error))
        return false;
    return WriteLine(QStringLiteral("<?xml version='1.0' encoding='utf-8'?>\n<data>\n"));
}

bool CReportXmlWriter::WriteLine(const QString& line) {
    if (m_file.WriteString(line))
        return true;
    // errno is read straight after the failed write, before another call can change it.
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool CReportXmlWriter::Write(const ListingRow& row) {
    // Zero is a real value and is written as "0"; -1 or NULL gives an empty attribute.
    const QString totalizer =
        row.totalizer && *row.totalizer >= 0 ? QString::number(*row.totalizer) : QString();
    // All values go into one arg call, which replaces the markers in a single pass: a "%2" inside
    // an ID is kept as text and not filled in.
    return WriteLine(QStringLiteral("\t<row rowcount='%1' reg_dt='%2' term_id='%3' button_id='%4' "
                                    "reg_dt_dl='%5' reg_totalizer='%6'/>\n")
                         .arg(QString::number(++m_rows), TimestampText(row.regDt),
                              Escaped(row.termId), Escaped(row.buttonId),
                              TimestampText(row.regDtDl), totalizer));
}

bool CReportXmlWriter::Write(const ReportRow& row) {
    const Moment category(row.categoryDt);
    const Moment registration(row.regDt);
    // Three templates are filled separately and then joined, so the markers start again at %1 in
    // each, and a "%" in a value of one part cannot be taken for a marker of the next.
    return WriteLine(
        QStringLiteral("\t<row snum='%1' cdt='%2' cd='%3' ct='%4' cid='%5' cname='%6' udt='%7' "
                       "ud='%8' ut='%9' ")
            .arg(QString::number(++m_rows), category.dateTime, category.date, category.clock,
                 Escaped(row.categoryId), Escaped(row.categoryName), registration.dateTime,
                 registration.date, registration.clock) +
        QStringLiteral("uid='%1' uname='%2' termid='%3' termname='%4' totalsec='%5' "
                       "deltahour='%6' deltamin='%7' deltasec='%8' deltaprevhour='%9' ")
            .arg(Escaped(row.unitId), Escaped(row.unitName), Escaped(row.termId),
                 Escaped(row.termName), Number(row.totalSec), Number(row.deltaHour),
                 Number(row.deltaMin, 2), Number(row.deltaSec, 2), Number(row.deltaPrevHour)) +
        QStringLiteral("deltaprevmin='%1' deltaprevsec='%2' />\n")
            .arg(Number(row.deltaPrevMin, 2), Number(row.deltaPrevSec, 2)));
}

// The file is closed even when the last line failed, and the first error is then the one kept.
bool CReportXmlWriter::Close() {
    const bool written = WriteLine(QStringLiteral("</data>\n"));
    if (!m_file.Close()) {
        if (written)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return written;
}
