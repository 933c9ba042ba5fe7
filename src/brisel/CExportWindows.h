#pragma once

#include "export/CExportUi.h"

class CMainFrame;

// The ZentraReports dialogs of the document, over the main window.
class CExportWindows : public CExportUi {
public:
    explicit CExportWindows(CMainFrame& frame) : m_frame(frame) {}

    CExportWindows(const CExportWindows&) = delete;
    CExportWindows& operator=(const CExportWindows&) = delete;

    void EditTerminals() override;
    void EditActions() override;
    bool EditDownload(ZRDownloadSettings& settings) override;

private:
    CMainFrame& m_frame;
};
