/*
 * Connects the main window's command numbers to handlers. Document commands go through Wire, which
 * pairs the handler with a check of C_BriselDoc::IsEnabled, while About, Language, Clear and Copy
 * are set on the frame directly without one. Handlers that only open a window are methods here;
 * the others call on into the document. The lambdas refer to this object, the application and the
 * raw view without owning them, so those must outlive the frame's use of the commands.
 */
#include "brisel/CFrameCommands.h"

#include "app/C_BriselDoc.h"
#include "brisel/CRegisterCommands.h"
#include "brisel/C_BriselApp.h"
#include "core/CommandIds.h"
#include "core/CoreTexts.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "resources/Texts.h"
#include "ui/CD_PasswordChange.h"
#include "ui/CD_ViewSettings.h"
#include "ui/CMainFrame.h"
#include "ui/CTextFileWnd.h"
#include "ui/C_LogWnd.h"
#include "ui/C_RegWnd.h"
#include "ui/C_ViewRaw.h"
#include "ui/registers/CD_Terms.h"

namespace {

constexpr int DefaultMaxItems = 100;

// Zero and negative values fall back to the default: 0 or -5 becomes 100, while 250 stays 250.
int ValidMaxItems(int value) {
    return value > 0 ? value : DefaultMaxItems;
}

// Shown, in front and with the file as it is now.
void Present(CTextFileWnd& window) {
    window.show();
    // Brings a minimized window back to its normal size, which show alone would not do.
    window.showNormal();
    window.raise();
    window.activateWindow();
    window.Refresh();
}

} // namespace

CFrameCommands::CFrameCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document,
                               C_LogWnd& log, C_RegWnd& records)
    : m_frame(frame), m_document(document), m_log(log), m_records(records) {
    Wire(DocCommand::Terms, [this] { ShowTerms(false); });
    Wire(DocCommand::ViewRecords, [this] { OnViewRecords(); });
    Wire(DocCommand::ShowLog, [this] { OnShowLog(); });
    Wire(DocCommand::ChangePassword, [this] { OnChangePassword(); });
    Wire(DocCommand::ViewSettings, [this] { OnViewSettings(); });
    Wire(DocCommand::SerialPort, [this] { m_document.OnSerialPort(); });
    Wire(DocCommand::Status, [this] { m_document.OnStatus(); });
    Wire(DocCommand::SetTime, [this] { m_document.OnSetTime(); });
    Wire(DocCommand::Download, [this] { m_document.OnDownload(); });
    Wire(DocCommand::Stop, [this] { m_document.OnStop(); });
    Wire(DocCommand::Reset, [this] { m_document.OnReset(); });
    Wire(DocCommand::Pack, [this] { m_document.OnPack(); });
    Wire(DocCommand::ImportRecords, [this] { m_document.OnImportRecords(); });
    Wire(DocCommand::Backup, [this] { m_document.OnBackup(); });
    Wire(DocCommand::Restore, [this] { m_document.OnRestore(); });
    Wire(DocCommand::DeleteRecords, [this] { m_document.OnDeleteRecords(); });
    Wire(DocCommand::ImportCategoriesFromText, [this] { m_document.OnImportCategoriesFromText(); });
    Wire(DocCommand::ImportUnitsFromText, [this] { m_document.OnImportUnitsFromText(); });
    Wire(DocCommand::ImportCategoriesFromDB, [this] { m_document.OnImportCategoriesFromDB(); });
    Wire(DocCommand::ImportUnitsFromDB, [this] { m_document.OnImportUnitsFromDB(); });
    Wire(DocCommand::CreateReport, [this] { m_document.OnCreateReport(); });
    Wire(DocCommand::Registrations, [this] { m_document.OnRegistrations(); });
    Wire(DocCommand::ZRTerminals, [this] { m_document.OnZRTerminals(); });
    Wire(DocCommand::ZRActions, [this] { m_document.OnZRActions(); });
    Wire(DocCommand::ZRDownload, [this] { m_document.OnZRDownload(); });
    // Receives this object before its constructor has ended. A call to Wire from there works
    // because Wire needs only m_frame and m_document, which are already set.
    m_registers = std::make_unique<CRegisterCommands>(frame, document, *this);

    m_frame.SetCommand(CommandId::About, [&app] { app.OnAppAbout(); });
    m_frame.SetCommand(CommandId::Language, [&app] { app.OnLanguage(); });
    C_ViewRaw* view = m_frame.View();
    m_frame.SetCommand(CommandId::Clear, [view] { view->OnClearView(); });
    m_frame.SetCommand(CommandId::Copy, [view] { view->OnEditCopy(); });

    // The window starts with the port and terms in use; later changes are shown by the serial port
    // dialog's caller and by ShowTerms.
    m_frame.SetPortIndicator(m_document.Terminal().Port.port);
    m_frame.RefreshPrompts(theTerms);
}

// Defined here, where CRegisterCommands is a complete type, as the unique_ptr needs to delete it;
// the header only declares the class.
CFrameCommands::~CFrameCommands() = default;

void CFrameCommands::Wire(DocCommand command, std::function<void()> handler) {
    // The rule is a callback and not a stored answer, so the frame gets the document's state at
    // the time it asks.
    m_frame.SetCommand(static_cast<unsigned>(command), std::move(handler),
                       [this, command] { return m_document.IsEnabled(command); });
}

void CFrameCommands::ShowTerms(bool firstRun) {
    CD_Terms dialog(theTerms, &m_frame);
    dialog.SetDescription(
        LoadString(firstRun ? CoreTexts::TermsFirstRun : CoreTexts::TermsDescription));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The global is replaced before the title and the prompts are set from it; on cancel none of
    // them changes.
    theTerms = dialog.Result();
    if (C_ViewRaw* view = m_frame.View())
        view->SetReaderTitle(theTerms.reader);
    m_frame.RefreshPrompts(theTerms);
}

void CFrameCommands::OnViewRecords() {
    Present(m_records);
}

void CFrameCommands::OnShowLog() {
    Present(m_log);
}

void CFrameCommands::OnViewSettings() {
    Settings& settings = Settings::Instance();
    CD_ViewSettings dialog(&m_frame);
    // Checked on reading and again after the dialog, so a value of zero or less reaches neither
    // the view nor the settings.
    dialog.SetMaxItems(ValidMaxItems(settings.GetInt(QStringLiteral("MaxItems"), DefaultMaxItems)));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int maxItems = ValidMaxItems(dialog.MaxItems());
    if (C_ViewRaw* view = m_frame.View())
        view->MaxItems = maxItems;
    settings.SetInt(QStringLiteral("MaxItems"), maxItems);
}

void CFrameCommands::OnChangePassword() {
    CD_PasswordChange dialog(PasswordHash, &m_frame);
    // Logged only after OK; the line records the change and not the password.
    if (dialog.exec() == QDialog::Accepted)
        m_document.Log().Write(QStringLiteral("PASSWORD CHANGED"));
}
