/*
 * Copies the current row of a statement into the structs the XML writer takes, column by column by
 * name. Numbers and times pass through helpers that turn NULL into an empty optional; texts pass
 * through one that turns it into an empty string. Nothing here moves the statement, so stepping to
 * the next row is the caller's part.
 */
#include "reports/ReportRows.h"

#include "common/TextConversion.h"
#include "platform/db/CStatement.h"

#include <optional>

namespace {

// Get leaves the value as it was and says true for NULL.
std::optional<std::int32_t> NumberColumn(const CStatement& statement, const char* column) {
    // Only a start value: a NULL column returns nullopt, so it stays distinct from a stored 0.
    std::int32_t value = 0;
    if (statement.Get(column, value))
        return std::nullopt;
    return value;
}

std::optional<CTimestamp> TimeColumn(const CStatement& statement, const char* column) {
    CTimestamp value;
    if (statement.Get(column, value))
        return std::nullopt;
    return value;
}

QString TextColumn(const CStatement& statement, const char* column) {
    std::string value;
    // The result is not checked: on NULL the string stays empty, so NULL and an empty text look
    // alike to the caller.
    statement.Get(column, value);
    return FromUtf8(value);
}

} // namespace

CReportXmlWriter::ListingRow ReadListingRow(const CStatement& statement) {
    CReportXmlWriter::ListingRow row;
    // Read straight into the field, without an optional in between: on NULL the field keeps what
    // the row's construction gave it.
    statement.Get("REG_DT", row.regDt);
    row.termId = TextColumn(statement, "TERM_ID");
    row.buttonId = TextColumn(statement, "BUTTON_ID");
    statement.Get("REG_DT_DL", row.regDtDl);
    row.totalizer = NumberColumn(statement, "REG_TOTALIZER");
    return row;
}

CReportXmlWriter::ReportRow ReadReportRow(const CStatement& statement) {
    CReportXmlWriter::ReportRow row;
    row.categoryId = TextColumn(statement, "R_CATEGORY_ID");
    row.categoryName = TextColumn(statement, "R_CATEGORY_NAME");
    row.unitId = TextColumn(statement, "R_UNIT_ID");
    row.unitName = TextColumn(statement, "R_UNIT_NAME");
    row.termId = TextColumn(statement, "R_TERM_ID");
    row.termName = TextColumn(statement, "R_TERM_NAME");
    row.totalSec = NumberColumn(statement, "R_TOTAL_SEC");
    // Hours, minutes and seconds are read separately, so a NULL in one does not empty the others.
    row.deltaHour = NumberColumn(statement, "R_DELTA_HOUR");
    row.deltaMin = NumberColumn(statement, "R_DELTA_MIN");
    row.deltaSec = NumberColumn(statement, "R_DELTA_SEC");
    row.deltaPrevHour = NumberColumn(statement, "R_DELTA_PREV_HOUR");
    row.deltaPrevMin = NumberColumn(statement, "R_DELTA_PREV_MIN");
    row.deltaPrevSec = NumberColumn(statement, "R_DELTA_PREV_SEC");
    row.categoryDt = TimeColumn(statement, "R_REG_DT_CATEGORY");
    row.regDt = TimeColumn(statement, "R_REG_DT");
    return row;
}
