#pragma once

#include "import/CImportUi.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

class CFrameCommands;
class CD_Info;
class CMainFrame;
class C_BriselApp;
class C_BriselDoc;

// The import commands of the File menu: the document runs them, with the wizards shown over
// the main window and the choices kept through the application.
class CImportCommands : public CImportUi {
public:
    CImportCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document,
                    CFrameCommands& commands);
    ~CImportCommands() override;

    CImportCommands(const CImportCommands&) = delete;
    CImportCommands& operator=(const CImportCommands&) = delete;

    bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                             TextImportParams& params) override;
    void SaveTerms() override;
    bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                           DbImportParams& params) override;
    void ShowProgressBox(const QString& text) override;
    void CloseProgressBox() override;

private:
    void PaintProgress();

    C_BriselApp& m_app;
    CMainFrame& m_frame;
    C_BriselDoc& m_document;
    std::unique_ptr<CD_Info> m_progressBox;
    // The import's thread leaves its latest text here; the GUI thread shows it.
    std::mutex m_progressLock;
    QString m_progressText;
    QTimer m_progressTimer;
};
