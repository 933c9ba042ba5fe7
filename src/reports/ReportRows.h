#pragma once

#include "reports/CReportXmlWriter.h"

class CStatement;

// The current row of "select * from tbl_reg" and of sp_report, as the XML writes them.
CReportXmlWriter::ListingRow ReadListingRow(const CStatement& statement);
CReportXmlWriter::ReportRow ReadReportRow(const CStatement& statement);
