#include "brisel/CImportCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameCommands.h"
#include "brisel/C_BriselApp.h"
#include "ui/CMainFrame.h"
#include "ui/import/RunTextImportWizard.h"

CImportCommands::CImportCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document,
                                 CFrameCommands& commands)
    : m_app(app), m_frame(frame), m_document(document) {
    m_document.SetImportUi(this);
    commands.Wire(DocCommand::ImportCategoriesFromText,
                  [this] { m_document.OnImportCategoriesFromText(); });
    commands.Wire(DocCommand::ImportUnitsFromText, [this] { m_document.OnImportUnitsFromText(); });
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
