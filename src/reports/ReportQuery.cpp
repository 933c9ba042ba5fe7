/*
 * Builds the statement text and its values side by side, then binds them by position. The filters
 * vector has to keep the order of the question marks in the text, because Prepare knows the values
 * only by index.
 */
#include "reports/ReportQuery.h"

#include "common/TextConversion.h"
#include "reports/ReportParams.h"

void ReportQuery::Prepare(CStatement& statement) const {
    statement.Prepare(sql);
    statement.Set(1, from);
    statement.Set(2, to);
    // Parameters count from 1 and the range takes the first two, so filters[0] is bound as 3.
    for (size_t i = 0; i < filters.size(); ++i)
        statement.Set(static_cast<int>(i) + 3, filters[i]);
}

ReportQuery MakeReportQuery(const ReportParams& params) {
    ReportQuery query;
    query.sql = "select * from sp_report( ?, ? ) ";
    if (params.AllDates) {
        query.from = CTimestamp(1900, 1, 1, 0, 0, 0);
        query.to = CTimestamp(2999, 12, 31, 23, 59, 59);
    } else {
        const QDate& from = params.DateFrom;
        const QDate& to = params.DateTo;
        query.from = CTimestamp(from.year(), from.month(), from.day(), 0, 0, 0);
        query.to = CTimestamp(to.year(), to.month(), to.day(), 23, 59, 59);
    }
    std::vector<std::string> comparisons;
    // Text and value are added together, which keeps them in step. An empty ID still makes a
    // comparison; only the "all" flag leaves one out.
    const auto filter = [&](bool all, const char* column, const QString& value) {
        if (all)
            return;
        comparisons.push_back(std::string(column) + " = ?");
        query.filters.push_back(ToUtf8(value));
    };
    filter(params.AllCategories, "r_category_id", params.CategoryId);
    filter(params.AllUnits, "r_unit_id", params.UnitId);
    filter(params.AllTerminals, "r_term_id", params.TerminalId);
    // With all categories but one unit and one terminal this adds "where r_unit_id = ? and
    // r_term_id = ?", bound as 3 and 4. "where" relies on the space that ends the base text.
    for (size_t i = 0; i < comparisons.size(); ++i)
        query.sql += (i == 0 ? "where " : " and ") + comparisons[i];
    return query;
}
