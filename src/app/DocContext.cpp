/*
 * Gathers the process's globals and singletons into one DocContext: connection, folder and rights
 * are copied at the call, the reference members keep following their globals.
 */
#include "app/DocContext.h"

#include "core/CDatabaseWorkers.h"
#include "core/Globals.h"
#include "core/Settings.h"

DocContext DocContext::OfProcess() {
    return {theDatabase,
            AppFolder,
            theTerms,
            FullRights,
            Settings::Instance(),
            CDatabaseWorkers::Instance(),
            RememberedImport::OfTextImports(),
            RememberedImport::OfDbImports(),
            ReportTitle,
            PortLock,
            RegStoreLock,
            ExportLock};
}
