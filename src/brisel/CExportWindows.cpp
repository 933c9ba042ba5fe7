/*
 * Opens the ZentraReports dialogs modally over the main window, with the global connection and
 * terms as they are at that moment.
 */
#include "brisel/CExportWindows.h"

#include "core/Globals.h"
#include "ui/CMainFrame.h"
#include "ui/export/CD_ZRDownload.h"
#include "ui/export/CD_ZRSettings.h"
#include "ui/export/CD_ZRTerminal.h"

void CExportWindows::EditTerminals() {
    CD_ZRTerminal dialog(theDatabase, theTerms.readers, &m_frame);
    dialog.exec();
}

void CExportWindows::EditActions() {
    CD_ZRSettings dialog(theDatabase, &m_frame);
    dialog.exec();
}

bool CExportWindows::EditDownload(ZRDownloadSettings& settings) {
    CD_ZRDownload dialog(settings, &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so a cancelled dialog leaves the caller's settings as they were.
    settings = dialog.Values();
    return true;
}
