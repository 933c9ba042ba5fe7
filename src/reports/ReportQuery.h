#pragma once

#include "platform/db/CStatement.h"
#include "platform/db/CTimestamp.h"

#include <string>
#include <vector>

struct ReportParams;

// The rows of sp_report a report asks for: the range as parameters 1 and 2, then one bound
// parameter for each filter in use. Filter values never become part of the statement text.
struct ReportQuery {
    std::string sql;
    CTimestamp from;
    CTimestamp to;
    std::vector<std::string> filters; // UTF-8, parameters 3 on

    // Prepares the statement and sets its parameters.
    void Prepare(CStatement& statement) const;
};

// Every date from 1900-01-01 00:00:00 to 2999-12-31 23:59:59 with AllDates; otherwise the
// first day from 00:00:00 to the last day at 23:59:59.
ReportQuery MakeReportQuery(const ReportParams& params);
