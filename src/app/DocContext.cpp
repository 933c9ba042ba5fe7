/*
 * Fills the document's context from the process globals.
 */
#include "app/DocContext.h"

#include "core/CDatabaseWorkers.h"
#include "core/Globals.h"
#include "core/Settings.h"

DocContext DocContext::OfProcess() {
    // Matched to the members by position, so the order must follow the struct. fullRights is a
    // copy and does not follow the global later.
    return {theDatabase,
            AppFolder,
            theTerms,
            FullRights,
            Settings::Instance(),
            CDatabaseWorkers::Instance(),
            {LastImportFile, LastFileImportDate, LastFileImportTime},
            {LastImportConnStr, LastDbImportDate, LastDbImportTime},
            ReportTitle,
            PortLock,
            RegStoreLock,
            ExportLock};
}
