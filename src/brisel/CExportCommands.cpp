#include "brisel/CExportCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameCommands.h"
#include "core/Settings.h"
#include "ui/CMainFrame.h"
#include "ui/export/CD_ZRDownload.h"

CExportCommands::CExportCommands(CMainFrame& frame, C_BriselDoc& document, CFrameCommands& commands)
    : m_frame(frame), m_document(document) {
    commands.Wire(DocCommand::ZRDownload, [this] { OnZRDownload(); });
}

void CExportCommands::OnZRDownload() {
    Settings& settings = Settings::Instance();
    CD_ZRDownload dialog(ZRDownloadSettings::Load(settings), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.Values().Store(settings);
    m_document.ZRExport(false);
}
