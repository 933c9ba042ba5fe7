/*
 * Wires the import commands to the document and shows the wizards and the progress of a run.
 * ShowProgressBox leaves the latest text under a lock, and a timer copies it to the box, so
 * frequent calls cost little painting. The box and the timer belong to the GUI thread, so the call
 * that opens the box and the one that closes it must be made there.
 */
#include "brisel/CImportCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameCommands.h"
#include "brisel/C_BriselApp.h"
#include "ui/CMainFrame.h"
#include "ui/import/RunDbImportWizard.h"
#include "ui/import/RunTextImportWizard.h"
#include "ui/registers/CD_Info.h"

namespace {

// A box repainted for every one of thousands of rows would slow the import down to its
// painting; a few texts a second read the same.
constexpr int ProgressPaintMs = 50;

} // namespace

CImportCommands::CImportCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document,
                                 CFrameCommands& commands)
    : m_app(app), m_frame(frame), m_document(document) {
    m_document.SetImportUi(this);
    m_progressTimer.setInterval(ProgressPaintMs);
    m_progressTimer.callOnTimeout([this] { PaintProgress(); });
    commands.Wire(DocCommand::ImportCategoriesFromText,
                  [this] { m_document.OnImportCategoriesFromText(); });
    commands.Wire(DocCommand::ImportUnitsFromText, [this] { m_document.OnImportUnitsFromText(); });
    commands.Wire(DocCommand::ImportCategoriesFromDB,
                  [this] { m_document.OnImportCategoriesFromDB(); });
    commands.Wire(DocCommand::ImportUnitsFromDB, [this] { m_document.OnImportUnitsFromDB(); });
}

// Takes back the pointer given in the constructor, so the document is not left with one to a
// destroyed object.
CImportCommands::~CImportCommands() {
    m_document.SetImportUi(nullptr);
}

bool CImportCommands::RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                                          TextImportParams& params) {
    // The leading :: picks the free function; without it the name would mean this method.
    return ::RunTextImportWizard(target, pluralTerm, params, &m_frame);
}

void CImportCommands::SaveTerms() {
    m_app.SaveTerms();
}

bool CImportCommands::RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                                        DbImportParams& params) {
    return ::RunDbImportWizard(target, pluralTerm, params, &m_frame);
}

void CImportCommands::ShowProgressBox(const QString& text) {
    {
        const std::lock_guard lock(m_progressLock);
        m_progressText = text;
    }
    // Once the box exists a call only changes the stored text: 1000 calls in a second still paint
    // it about 20 times.
    if (m_progressBox)
        return;
    m_progressBox = std::make_unique<CD_Info>();
    m_progressBox->SetText(text);
    m_progressBox->Create();
    m_progressTimer.start();
}

void CImportCommands::CloseProgressBox() {
    // Stopped before the box goes, because PaintProgress uses the box without a check.
    m_progressTimer.stop();
    m_progressBox.reset();
}

void CImportCommands::PaintProgress() {
    const std::lock_guard lock(m_progressLock);
    m_progressBox->SetText(m_progressText);
}
