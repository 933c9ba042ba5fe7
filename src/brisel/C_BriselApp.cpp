/*
 * Carries the program from start-up through the event loop to its end. Run calls InitInstance,
 * which sets things up in dependency order, then enters the loop, and calls ExitInstance whether
 * or not the start succeeded. An exit from within the loop goes through EndAtExit instead, which
 * OpenDatabase registers and which leaves the windows standing. Both ends share CloseDocument and
 * KeepPlacementsAndTerms, and flags in the object keep the download from being stopped twice and a
 * document from being closed twice.
 */
#include "brisel/C_BriselApp.h"

#include "app/C_BriselDoc.h"
#include "app/RememberedImport.h"
#include "brisel/CExportWindows.h"
#include "brisel/CFrameCommands.h"
#include "brisel/CFrameDocUi.h"
#include "brisel/CImportWindows.h"
#include "brisel/CReportWindows.h"
#include "common/TextConversion.h"
#include "core/CLangManager.h"
#include "core/CoreTexts.h"
#include "core/DatabaseVersion.h"
#include "core/Globals.h"
#include "core/Profile.h"
#include "core/Settings.h"
#include "platform/db/CDbException.h"
#include "platform/db/EngineExit.h"
#include "platform/os/CHangUpWatch.h"
#include "platform/os/CTerminationSignals.h"
#include "platform/os/EndRequest.h"
#include "platform/os/ExecutableFolder.h"
#include "platform/os/ProcessEnd.h"
#include "resources/Texts.h"
#include "terminal/CRecordsFile.h"
#include "ui/BriselIcons.h"
#include "ui/CAboutDlg.h"
#include "ui/CD_PasswordEnter.h"
#include "ui/CD_PasswordNew.h"
#include "ui/CLangDialog.h"
#include "ui/CMainFrame.h"
#include "ui/CMessageBox.h"
#include "ui/C_LogWnd.h"
#include "ui/C_RegWnd.h"
#include "ui/C_ViewRaw.h"

#include <QApplication>
#include <QFile>

#include <xcb/xcb.h>

C_BriselApp* theApp = nullptr;

namespace {

const QString English = QStringLiteral("English");
const QString SettingsSection = QStringLiteral("Settings");

// Ties a settings key to its member of Terms, so that loading and saving walk one table and cannot
// disagree on a key.
struct TermKeys {
    const char* name;
    QString Terms::*term;
    const char* englishDefault;
    const char* serbianDefault;
};

const TermKeys TermSettings[] = {
    {"Reader", &Terms::reader, "Reader", "Čitač"},
    {"Category", &Terms::category, "Category", "Kategorija"},
    {"Unit", &Terms::unit, "Unit", "Jedinka"},
    {"Readers", &Terms::readers, "Readers", "Čitači"},
    {"Categories", &Terms::categories, "Categories", "Kategorije"},
    {"Units", &Terms::units, "Units", "Jedinke"},
};

bool IsEnglish(const QString& language) {
    return language == English;
}

// Each language keeps its own terms: "Category" becomes "Category_EN" for English and
// "Category_SR" for any other language.
QString TermKey(const char* name, bool english) {
    return QString::fromLatin1(name) + (english ? QStringLiteral("_EN") : QStringLiteral("_SR"));
}

// A profile that never had a password may hold the old numeric "none".
QString StoredPasswordHash() {
    QString hash = Settings::Instance().GetString(QStringLiteral("Param1"), QString());
    // Empty is what AskPassword takes as "no password yet", so "0" must not pass for a hash.
    return hash == QStringLiteral("0") ? QString() : hash;
}

} // namespace

C_BriselApp::C_BriselApp(QString programFolder)
    : m_programFolder(std::move(programFolder)), m_langManager(std::make_unique<CLangManager>()) {
    theApp = this;
}

C_BriselApp::~C_BriselApp() {
    // The registered work captures this object, so it is withdrawn before any member goes.
    EngineExit::SetLastWork({});
    if (m_document)
        ExitInstance();
    m_signals.reset();
    theDatabase.reset();
    m_logWnd.reset();
    m_regWnd.reset();
    m_langManager.reset();
    Settings::ReleaseInstance();
    if (theApp == this)
        theApp = nullptr;
}

bool C_BriselApp::InitInstance() {
    // Message boxes of the start-up carry the program's name already.
    QApplication::setApplicationName(QStringLiteral("Brisel"));
    QApplication::setOrganizationName(QStringLiteral("Veltrona"));
    QApplication::setWindowIcon(BriselIcon(128));
    // Qt notices the X server gone on the window's thread only, once that thread is free.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen answers too, without a connection.
    if (x11 && x11->connection())
        m_displayWatch = std::make_unique<CHangUpWatch>(xcb_get_file_descriptor(x11->connection()),
                                                        &BeginProcessEnd);

    if (m_instanceLock.Acquire() == InstanceLock::Result::HeldElsewhere)
        return false;

    // DatabasePath is joined by plain concatenation, hence the closing slash: "/opt/brisel"
    // becomes "/opt/brisel/" and gives "/opt/brisel/brisel.db".
    AppFolder = m_programFolder.isEmpty() ? ExecutableFolder() : m_programFolder;
    if (!AppFolder.endsWith(u'/'))
        AppFolder += u'/';
    DatabasePath = AppFolder + QStringLiteral("brisel.db");
    if (!OpenDatabase())
        return false;
    // From here on a signal reaches OnTerminate, also while one of the dialogs below is open.
    m_signals = std::make_unique<CTerminationSignals>([this] { OnTerminate(); });

    m_langManager->Load(AppFolder, "GetLanguageNameForBrisel");
    // Read past the store, which would keep the missing value and hide it from LoadTerms.
    const bool firstRun =
        GetProfileString(SettingsSection,
                         TermKey("Category", IsEnglish(m_langManager->GetLanguage())))
            .isEmpty();
    // Needs the language loaded above, which picks the keys, and must precede CreateDocument,
    // which hands theTerms on.
    LoadTerms();

    // A dialog left without acceptance does not end the start-up: the program goes on with
    // FullRights false.
    FullRights = AskPassword();
    if (!FullRights)
        CMessageBox::Show(nullptr, LoadString(CoreTexts::RestrictedMode));

    CreateDocument();
    m_frame->show();
    if (firstRun)
        m_commands->ShowTerms(true);
    return true;
}

bool C_BriselApp::OpenDatabase() {
    DatabaseVersion version;
    try {
        theDatabase = CDatabase::Make(QFile::encodeName(DatabasePath).toStdString(),
                                      ToUtf8(GetDatabasePassword()));
        theDatabase->Connect();
        // Read inside the try, so that a failing version query is reported like a failed
        // connection.
        version = DatabaseVersion::Read(theDatabase);
    } catch (const CDbException& error) {
        CMessageBox::Show(nullptr, ToWide(error.what()), QMessageBox::Critical);
        return false;
    }
    // Registered before the version check, so an exit during its message is covered too. EndAtExit
    // must therefore cope with a start-up that has got no further than this.
    EngineExit::SetLastWork([this] { EndAtExit(); });
    DbVersionMajor = version.major;
    DbVersionMinor = version.minor;
    if (!version.IsSupported()) {
        CMessageBox::Show(nullptr,
                          FormatString(CoreTexts::DatabaseTooOld, DbVersionMajor, DbVersionMinor));
        return false;
    }
    return true;
}

bool C_BriselApp::AskPassword() {
    PasswordHash = StoredPasswordHash();
    if (PasswordHash.isEmpty()) {
        CD_PasswordNew dialog(PasswordHash);
        return dialog.exec() == QDialog::Accepted;
    }
    CD_PasswordEnter dialog(PasswordHash);
    return dialog.exec() == QDialog::Accepted;
}

// Builds each object after those its constructor refers to: the frame, its helpers, the document,
// the log and records windows, and the commands last. ExitInstance depends on this order when it
// takes them down.
void C_BriselApp::CreateDocument() {
    m_frame = std::make_unique<CMainFrame>();
    auto* view = new C_ViewRaw(Settings::Instance().GetInt(QStringLiteral("MaxItems"), 100),
                               theTerms.reader);
    m_frame->SetView(view);

    m_docUi = std::make_unique<CFrameDocUi>(*m_frame, theTerms, theDatabase);
    m_importWindows = std::make_unique<CImportWindows>(*m_frame);
    m_reportWindows = std::make_unique<CReportWindows>();
    m_exportWindows = std::make_unique<CExportWindows>(*m_frame);
    m_document = std::make_unique<C_BriselDoc>(*m_docUi, *m_importWindows, *m_reportWindows,
                                               *m_exportWindows, DocContext::OfProcess());
    m_documentClosed = false;
    m_document->OnNewDocument();
    // The document takes m_docUi in its constructor, so its terminal can be handed back only now.
    m_docUi->SetTerminal(&m_document->Terminal());

    m_logWnd = std::make_unique<C_LogWnd>();
    m_logWnd->SetFileName(m_document->Log().Path());
    m_regWnd = std::make_unique<C_RegWnd>();
    m_regWnd->SetFileName(CRecordsFile::PathFor(AppFolder, QDate::currentDate()));
    m_docUi->SetLogWindow(m_logWnd.get());
    m_docUi->SetRecordsWindow(m_regWnd.get());

    m_commands =
        std::make_unique<CFrameCommands>(*this, *m_frame, *m_document, *m_logWnd, *m_regWnd);
    C_BriselDoc* document = m_document.get();
    // The guard holds a plain pointer, good only while this document lives; another document would
    // need a new guard.
    m_frame->SetCloseGuard([document] { return document->IsDownloading(); });
    // Not quit: it asks every window to close first and gives up at the log and records
    // windows, which only hide.
    QObject::connect(m_frame.get(), &CMainFrame::Closed, qApp, [] { QCoreApplication::exit(0); });
}

int C_BriselApp::ExitInstance() {
    if (m_document) {
        CloseDocument();
        m_docUi->SetLogWindow(nullptr);
    }
    KeepPlacementsAndTerms();
    // Users go before what they refer to: the commands before the document, the document before
    // its four helpers, those before the frame. The log and records windows stay until the
    // destructor. Resetting an empty pointer does nothing, so a start that failed early passes
    // through here as well.
    m_commands.reset();
    m_document.reset();
    m_reportWindows.reset();
    m_exportWindows.reset();
    m_importWindows.reset();
    m_docUi.reset();
    m_frame.reset();
    return 0;
}

void C_BriselApp::KeepPlacementsAndTerms() {
    // A document stands for both windows here, as CreateDocument makes them together; this has to
    // run before m_document is reset.
    if (m_document && FullRights) {
        Settings::Instance().SavePlacement(QStringLiteral("PlacementLog"), *m_logWnd);
        Settings::Instance().SavePlacement(QStringLiteral("PlacementReg"), *m_regWnd);
    }
    if (m_frame)
        m_frame->SavePlacement();
    // After a start that failed before LoadTerms, saving would overwrite the stored terms with
    // values that were never loaded.
    if (m_termsLoaded)
        SaveTerms();
}

int C_BriselApp::Run() {
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    // A signal during the start-up dialogs ended them; the loop is not entered at all.
    if (!m_terminating)
        QApplication::exec();
    return ExitInstance();
}

void C_BriselApp::OnTerminate() {
    // An exit asked for before the main loop runs does not keep that loop from starting, so Run
    // looks at this flag.
    m_terminating = true;
    StopDownload();
    // Every loop, a start-up dialog's too: quit would reach only the main one.
    QCoreApplication::exit(0);
}

void C_BriselApp::EndAtExit() {
    // The exit may come before the request to end (Qt ends at once when the X server goes),
    // and from inside a busy run's loop: its work is stopped and awaited before what it uses
    // goes.
    EndRequest::Request();
    StopDownload();
    if (m_docUi)
        m_docUi->AwaitBusyWork();
    if (m_document)
        CloseDocument();
    KeepPlacementsAndTerms();
    // The manager exists from the constructor on, so unlike the document it needs no test.
    m_langManager->KeepChoice();
    // Comes last, because the steps above still write into the store.
    Settings::ReleaseInstance();
}

void C_BriselApp::StopDownload() {
    // Once, however many ways the end comes.
    if (m_downloadStopped || !m_document || !m_document->IsDownloading())
        return;
    // Set only when a download was really running, so an earlier call that found none does not
    // block a later stop.
    m_downloadStopped = true;
    m_document->OnStop();
}

// The caller makes sure that there is a document.
void C_BriselApp::CloseDocument() {
    if (m_documentClosed)
        return;
    // Set before the call, so that an exit from inside OnCloseDocument does not close the document
    // a second time through EndAtExit.
    m_documentClosed = true;
    m_document->OnCloseDocument();
}

void C_BriselApp::LoadTerms() {
    Settings& settings = Settings::Instance();
    LanguageName = m_langManager->GetLanguage();
    const bool english = IsEnglish(LanguageName);
    // A missing value falls back to the default of the language: "Reader_SR" to "Čitač",
    // "Reader_EN" to "Reader".
    for (const TermKeys& keys : TermSettings)
        theTerms.*keys.term = settings.GetString(
            TermKey(keys.name, english),
            QString::fromUtf8(english ? keys.englishDefault : keys.serbianDefault));
    ReportTitle = settings.GetString(TermKey("RepTitle", english), QStringLiteral("Brisel Report"));
    RememberedImport::OfTextImports().Load(settings);
    RememberedImport::OfDbImports().Load(settings);
    m_termsLoaded = true;
}

void C_BriselApp::SaveTerms() {
    Settings& settings = Settings::Instance();
    // Goes by the language the terms were loaded for, not the manager's present choice, so Serbian
    // terms are not written under the "_EN" keys after a change of language.
    const bool english = IsEnglish(LanguageName);
    for (const TermKeys& keys : TermSettings)
        settings.SetString(TermKey(keys.name, english), theTerms.*keys.term);
    settings.SetString(TermKey("RepTitle", english), ReportTitle);
    RememberedImport::OfTextImports().Save(settings);
    RememberedImport::OfDbImports().Save(settings);
}

void C_BriselApp::OnAppAbout() {
    CAboutDlg dialog(DbVersionMajor, DbVersionMinor, m_frame.get());
    dialog.exec();
}

void C_BriselApp::OnLanguage() {
    CLangDialog::ChooseLanguage(*m_langManager, m_frame.get());
}
