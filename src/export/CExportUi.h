#pragma once

struct ZRDownloadSettings;

// What the ZentraReports commands of the document ask of the windows, on the GUI thread.
class CExportUi {
public:
    virtual ~CExportUi() = default;

    // The dialog of the readers' terminal numbers.
    virtual void EditTerminals() = 0;
    // The dialog of the action media.
    virtual void EditActions() = 0;
    // The download dialog, starting from the settings given. True when it ended with OK; the
    // settings are then the user's.
    virtual bool EditDownload(ZRDownloadSettings& settings) = 0;

protected:
    CExportUi() = default;
};
