#pragma once

#include "platform/db/CDatabase.h"

#include <QString>

struct ZRDownloadSettings;

struct ZRExportResult {
    // The calls that stay in ZentraReports: every registration of the period, or none.
    int count = 0;
    // Why nothing was exported; empty when both sides were committed.
    QString failure;

    bool Succeeded() const { return failure.isEmpty(); }
};

// Hands the registrations of the period to ZentraReports: one call of its procedure
// spMorvexReg per row of SP_REGS_ZR, all in one transaction of the outside database, while
// brisel.db is read in one transaction of its own. Either every call of the run is committed,
// or after any failure both sides are rolled back. The caller holds RegStoreLock, then
// ExportLock.
ZRExportResult RunZRExport(const DatabasePtr& database, const ZRDownloadSettings& settings);
