#pragma once

#include "common/CStdioFileEx.h"
#include "platform/db/CTimestamp.h"

#include <QString>

#include <cstdint>
#include <optional>

// The report XML: UTF-8 without a byte-order mark, a line feed after every line, the root
// "data" with one "row" element a line, numbered from 1. Texts are escaped here.
class CReportXmlWriter {
public:
    // A stored registration of the listing. A NULL time is 1900-01-01 00:00:00 (the
    // default); a NULL or negative totaliser is written empty.
    struct ListingRow {
        CTimestamp regDt;
        QString termId;
        QString buttonId;
        CTimestamp regDtDl;
        std::optional<std::int32_t> totalizer;
    };

    // A row of sp_report; a NULL time or number is written empty.
    struct ReportRow {
        std::optional<CTimestamp> categoryDt;
        QString categoryId;
        QString categoryName;
        std::optional<CTimestamp> regDt;
        QString unitId;
        QString unitName;
        QString termId;
        QString termName;
        std::optional<std::int32_t> totalSec;
        std::optional<std::int32_t> deltaHour;
        std::optional<std::int32_t> deltaMin;
        std::optional<std::int32_t> deltaSec;
        std::optional<std::int32_t> deltaPrevHour;
        std::optional<std::int32_t> deltaPrevMin;
        std::optional<std::int32_t> deltaPrevSec;
    };

    // Creates the file, or empties it, and writes the declaration and the root's start.
    bool Open(const QString& path);
    bool Write(const ListingRow& row);
    bool Write(const ReportRow& row);
    // Ends the root and closes the file; false when any of it did not reach the file.
    bool Close();

    // Why the last step failed.
    const QString& Error() const { return m_error; }

private:
    bool WriteLine(const QString& line);

    CStdioFileEx m_file;
    QString m_error;
    int m_rows = 0;
};
