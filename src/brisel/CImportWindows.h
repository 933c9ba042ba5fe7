#pragma once

#include "import/CImportUi.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

class CD_Info;
class CMainFrame;

// The import windows of the document: the wizards shown over the main window and the progress
// box.
class CImportWindows : public CImportUi {
public:
    explicit CImportWindows(CMainFrame& frame);
    ~CImportWindows() override;

    CImportWindows(const CImportWindows&) = delete;
    CImportWindows& operator=(const CImportWindows&) = delete;

    bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                             TextImportParams& params) override;
    bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                           DbImportParams& params) override;
    void ShowProgressBox(const QString& text) override;
    void CloseProgressBox() override;

private:
    void PaintProgress();

    CMainFrame& m_frame;
    std::unique_ptr<CD_Info> m_progressBox;
    // The import's thread leaves its latest text here; the GUI thread shows it.
    std::mutex m_progressLock;
    QString m_progressText;
    QTimer m_progressTimer;
};
