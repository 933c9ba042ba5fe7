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
constexpr qint64 ProgressPaintMs = 50;

} // namespace

CImportCommands::CImportCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document,
                                 CFrameCommands& commands)
    : m_app(app), m_frame(frame), m_document(document) {
    m_document.SetImportUi(this);
    commands.Wire(DocCommand::ImportCategoriesFromText,
                  [this] { m_document.OnImportCategoriesFromText(); });
    commands.Wire(DocCommand::ImportUnitsFromText, [this] { m_document.OnImportUnitsFromText(); });
    commands.Wire(DocCommand::ImportCategoriesFromDB,
                  [this] { m_document.OnImportCategoriesFromDB(); });
    commands.Wire(DocCommand::ImportUnitsFromDB, [this] { m_document.OnImportUnitsFromDB(); });
}

CImportCommands::~CImportCommands() {
    m_document.SetImportUi(nullptr);
}

bool CImportCommands::RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                                          TextImportParams& params) {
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
    if (!m_progressBox) {
        m_progressBox = std::make_unique<CD_Info>();
        m_progressBox->SetText(text);
        m_progressBox->Create();
        m_sinceShown.start();
    } else if (m_sinceShown.elapsed() >= ProgressPaintMs) {
        m_progressBox->SetText(text);
        m_sinceShown.restart();
    }
}

void CImportCommands::CloseProgressBox() {
    m_progressBox.reset();
}
