/*
 * Opens the reader, category and unit registers from the menu commands. The constructor wires each
 * command to its handler with a callback that captures this object, so it must live as long as
 * those commands can fire. Categories and units share one dialog class, told apart by the kind and
 * the terms passed on.
 */
#include "brisel/CRegisterCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CFrameCommands.h"
#include "core/CDocUi.h"
#include "core/Globals.h"
#include "registers/HolderKind.h"
#include "ui/CMainFrame.h"
#include "ui/registers/CD_Holders.h"
#include "ui/registers/CD_Terminals.h"

CRegisterCommands::CRegisterCommands(CMainFrame& frame, C_BriselDoc& document,
                                     CFrameCommands& commands)
    : m_frame(frame), m_document(document) {
    commands.Wire(DocCommand::Readers, [this] { OnReaders(); });
    commands.Wire(DocCommand::Categories, [this] { OnCategories(); });
    commands.Wire(DocCommand::Units, [this] { OnUnits(); });
}

void CRegisterCommands::OnReaders() {
    CD_Terminals dialog(theDatabase, m_document.Terminal(), m_document.Ui(), theTerms.readers,
                        theTerms.reader, &m_frame);
    dialog.exec();
}

void CRegisterCommands::OnCategories() {
    ShowHolders(CategoryRegister, theTerms.categories, theTerms.category);
}

void CRegisterCommands::OnUnits() {
    ShowHolders(UnitRegister, theTerms.units, theTerms.unit);
}

void CRegisterCommands::ShowHolders(const HolderKind& kind, const QString& plural,
                                    const QString& singular) {
    CLog& log = m_document.Log();
    // The callbacks refer to the document and its log, which is sound because exec blocks here and
    // the dialog dies with this call.
    CD_Holders dialog(
        kind, theDatabase, [&log](const QString& line) { log.Write(line); }, plural, singular,
        [this] { return m_document.ReadMediaID(); }, &m_frame);
    dialog.exec();
}
