#pragma once

#include "export/CExportUi.h"
#include "export/ZRDownloadSettings.h"

#include <QStringList>

#include <functional>

// The ZentraReports dialogs as the document sees them: "terminals", "actions" and "download"
// in the order they came up; the download dialog is cancelled unless the test plays the user.
class CRecordingExportUi : public CExportUi {
public:
    std::function<bool(ZRDownloadSettings&)> user = [](ZRDownloadSettings&) { return false; };
    QStringList shown;

    void EditTerminals() override { shown << "terminals"; }
    void EditActions() override { shown << "actions"; }
    bool EditDownload(ZRDownloadSettings& settings) override {
        shown << "download";
        return user(settings);
    }
};
