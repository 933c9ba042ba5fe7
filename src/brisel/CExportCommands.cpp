/*
 * Carries out the ZentraReports commands over the main window. The constructor hands its handlers
 * to CFrameCommands::Wire, which adds the enabling rule. A handler opens a modal dialog, and the
 * download one then goes on to the document's export. The handlers hold a pointer to this object,
 * so it must live as long as the frame may call them.
 */
#include "brisel/CExportCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameCommands.h"
#include "common/TextConversion.h"
#include "core/CoreTexts.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "export/CZRTerminalRegister.h"
#include "platform/db/CDbException.h"
#include "resources/Texts.h"
#include "ui/CMainFrame.h"
#include "ui/CMessageBox.h"
#include "ui/export/CD_ZRDownload.h"
#include "ui/export/CD_ZRSettings.h"
#include "ui/export/CD_ZRTerminal.h"

namespace {} // namespace

CExportCommands::CExportCommands(CMainFrame& frame, C_BriselDoc& document, CFrameCommands& commands)
    : m_frame(frame), m_document(document) {
    commands.Wire(DocCommand::ZRTerminals, [this] { OnZRTerminals(); });
    commands.Wire(DocCommand::ZRActions, [this] { OnZRActions(); });
    commands.Wire(DocCommand::ZRDownload, [this] { OnZRDownload(); });
}

void CExportCommands::OnZRTerminals() {
    int readers = 0;
    try {
        readers = CZRTerminalRegister::CountReaders(theDatabase);
    } catch (const CDbException& error) {
        CMessageBox::Show(&m_frame, ToWide(error.what()), QMessageBox::Critical);
        return;
    }
    // A count of zero ends here with a message, so the dialog opens only when there is a reader to
    // edit.
    if (readers == 0) {
        CMessageBox::Show(&m_frame,
                          FormatString(CoreTexts::NoneDefined, theTerms.readers, theTerms.readers),
                          QMessageBox::Critical);
        return;
    }
    CD_ZRTerminal dialog(theDatabase, theTerms.readers, &m_frame);
    dialog.exec();
}

void CExportCommands::OnZRActions() {
    CD_ZRSettings dialog(theDatabase, &m_frame);
    dialog.exec();
}

void CExportCommands::OnZRDownload() {
    Settings& settings = Settings::Instance();
    CD_ZRDownload dialog(ZRDownloadSettings::Load(settings), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored before the export, because ZRExport takes the period from the settings and is not
    // handed the values; false makes it interactive.
    dialog.Values().Store(settings);
    m_document.ZRExport(false);
}
