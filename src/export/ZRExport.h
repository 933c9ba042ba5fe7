#pragma once

#include "platform/db/CDatabase.h"

#include <QString>

struct ZRDownloadSettings;

struct ZRExportResult {
    // The calls that stay in ZentraReports: every registration of the period, or none.
    int count = 0;
    // Why nothing was exported; empty when both sides were committed.
    QString failure;
    // The process is ending: the run stopped at its next call and both sides were rolled back.
    bool stopped = false;

    bool Succeeded() const { return failure.isEmpty() && !stopped; }
};

// Hands the registrations of the period to ZentraReports: one call of its procedure
// spMorvexReg per row of SP_REGS_ZR, all in one transaction of the outside database, while
// brisel.db is read in one transaction of its own. Either every call of the run is committed,
// or after any failure both sides are rolled back; so they are when the end of the process is
// asked for, which cancels the call in progress. The caller holds RegStoreLock, then
// ExportLock.
ZRExportResult RunZRExport(const DatabasePtr& database, const ZRDownloadSettings& settings);
