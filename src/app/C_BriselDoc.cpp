/*
 * Carries out the user's commands on the terminal, the database and the import, export and report
 * windows, and reports how they ended. Short terminal commands run inside RunBusy under the port
 * lock, and their result code is turned into a log line, a reader state and texts. A download runs
 * on m_worker instead, which hands registrations to m_writer for storing. OnNewDocument has to
 * come before a download because it creates that writer, and closing joins the worker before the
 * writer goes.
 */
#include "app/C_BriselDoc.h"

#include "app/CDatabaseBackup.h"
#include "app/DeleteAllRegistrations.h"
#include "common/AutoCS.h"
#include "common/TextConversion.h"
#include "core/CDocUi.h"
#include "core/CDocWaitCursor.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/Terms.h"
#include "export/CExportUi.h"
#include "export/CZRTerminalRegister.h"
#include "export/ExportTexts.h"
#include "export/ZRDownloadSettings.h"
#include "export/ZRExport.h"
#include "import/CDbImport.h"
#include "import/CImportUi.h"
#include "import/CRecordsImport.h"
#include "import/CTextImport.h"
#include "import/DbImportParams.h"
#include "import/TextImportParams.h"
#include "platform/db/CDbException.h"
#include "platform/serial/PortDevice.h"
#include "reports/CReportUi.h"
#include "reports/EmptyRegister.h"
#include "resources/Texts.h"
#include "terminal/CPortBusyGuard.h"
#include "terminal/StatusTexts.h"

#include <QFile>
#include <optional>

namespace {

QString NotConnected(const QString& readerTerm) {
    return FormatString(CoreTexts::ReaderBusy, readerTerm);
}

// Where each kind of import keeps the file or the connection string it reads.
QString& SourceOf(TextImportParams& params) {
    return params.filePath;
}

// The overloads of SourceOf and RunWizard let the Import template handle both parameter types with
// the same code. A reference is returned because Import first writes the remembered source through
// it and later reads the user's choice back.
QString& SourceOf(DbImportParams& params) {
    return params.connectionString;
}

bool RunWizard(CImportUi& ui, ImportTarget target, const QString& pluralTerm,
               TextImportParams& params) {
    return ui.RunTextImportWizard(target, pluralTerm, params);
}

bool RunWizard(CImportUi& ui, ImportTarget target, const QString& pluralTerm,
               DbImportParams& params) {
    return ui.RunDbImportWizard(target, pluralTerm, params);
}

} // namespace

C_BriselDoc::C_BriselDoc(CDocUi& ui, CImportUi& imports, CReportUi& reports, CExportUi& exports,
                         const DocContext& context)
    : m_ui(ui), m_imports(imports), m_reports(reports), m_exports(exports), m_context(context),
      m_log(m_context.appFolder),
      m_link(m_context.portLock, [this](const QString& line) { m_log.Write(line); }) {
    // This listener and the log callback given to m_link both capture this, so the document must
    // outlive anything that can still call them.
    m_log.SetListener([this] { m_ui.LogChanged(); });
    // COM numbers name devices through the settings file's "Ports" section.
    m_link.Protocol.SetPortResolver(
        [](int port) { return QFile::encodeName(PortDevice(port)).toStdString(); });
}

C_BriselDoc::~C_BriselDoc() {
    // The worker holds a plain pointer to the writer (see StartDownload), so it must have ended
    // before the writer is destroyed. The pair is repeated here for a document that goes without
    // OnCloseDocument; resetting an already empty m_writer does nothing.
    m_worker.Join();
    m_writer.reset();
}

bool C_BriselDoc::OnNewDocument() {
    CDatabaseBackup::RemoveLeftovers(m_context.appFolder, m_context.database->Path());
    Settings& settings = m_context.settings;
    // OnCloseDocument writes these five keys back, so a key renamed here must be renamed there
    // too.
    m_link.Port.port = settings.GetInt("Port", 1);
    m_link.Port.baud = settings.GetInt("Baud", 9600);
    m_link.Port.byteSize = settings.GetInt("ByteSize", 8);
    m_link.Port.stopBits = settings.GetInt("StopBits", 0);
    m_link.Port.parity = settings.GetInt("Parity", 0);

    // Until this line m_writer is null, which IsDownloading and ZRExport allow for but
    // StartDownload does not: it passes the pointer on as it is.
    m_writer = std::make_unique<CTH_RegThread>(m_context.database, m_context.regStoreLock, m_ui);
    m_writer->Start();

    // The port is padded to three digits: port 3 is logged as "START PORT:003".
    m_log.Write(QString::asprintf("START PORT:%03d PASSWORD:%s", m_link.Port.port,
                                  m_context.fullRights ? "YES" : "NO"));
    m_link.PortBusy = 0;
    return true;
}

void C_BriselDoc::OnCloseDocument() {
    Settings& settings = m_context.settings;
    settings.SetInt("Port", m_link.Port.port);
    settings.SetInt("Baud", m_link.Port.baud);
    settings.SetInt("ByteSize", m_link.Port.byteSize);
    settings.SetInt("StopBits", m_link.Port.stopBits);
    settings.SetInt("Parity", m_link.Port.parity);
    m_log.Write("STOP\n");
    m_worker.Join();
    m_writer.reset();
}

bool C_BriselDoc::IsDownloading() const {
    // A download counts as running after its worker has ended, for as long as the writer still
    // holds registrations it has not committed. The null test covers the time before OnNewDocument
    // and after OnCloseDocument.
    return m_link.WorkerRunning || (m_writer && m_writer->HasUncommittedDownload());
}

bool C_BriselDoc::IsEnabled(DocCommand command) const {
    return IsCommandEnabled(command, IsDownloading(), m_context.fullRights);
}

void C_BriselDoc::ReportSuccess() {
    m_ui.SetReaderState(ReaderState::Idle);
    m_ui.SetStatusText(LoadString(CoreTexts::StatusOk));
}

void C_BriselDoc::ReportFailure(const TerminalFailure& failure) {
    m_ui.SetReaderState(ReaderState::Error);
    m_ui.SetStatusText(failure.pane);
    m_ui.ShowMessage(failure.box, MessageIcon::None);
}

// The common course of OnSetTime, OnPack and OnReset. A result of 0 is success; any other code is
// logged with the fixed errorLine and goes to the failure function, because each command has its
// own codes and wording.
void C_BriselDoc::RunConfirmedCommand(unsigned question, int (CQT71A::*command)(),
                                      const char* okLine, const char* errorLine,
                                      FailureTexts failure) {
    // Asked before the port is locked: nobody waits for the port while the user reads.
    if (!m_ui.Confirm(FormatString(question, m_context.terms.reader)))
        return;
    CDocWaitCursor wait(m_ui);
    m_ui.SetReaderState(ReaderState::Busy);
    int result = 0;
    // The result is read right after this call, so RunBusy must not return before the work is
    // done. The lock ends with the lambda, so the port is already free when the outcome is shown.
    m_ui.RunBusy([&] {
        AutoCS portLock(&m_context.portLock);
        result = m_link.Run(command);
    });
    if (result == 0) {
        m_log.Write(okLine);
        ReportSuccess();
    } else {
        m_log.Write(errorLine);
        ReportFailure(failure(result, m_context.terms.reader));
    }
}

void C_BriselDoc::OnSetTime() {
    RunConfirmedCommand(
        CoreTexts::ConfirmSetTime, &CQT71A::SetTime, "TIME SEND OK", "TIME SEND ERROR",
        [](int result, const QString& readerTerm) -> TerminalFailure {
            // The first text goes to the status pane, the second to the message box. They differ
            // only in the default case, where the box names the reader.
            switch (result) {
            case QT71Code::SetTime::SendFailed:
                return {LoadString(CoreTexts::WriteError), LoadString(CoreTexts::WriteError)};
            case QT71Code::SetTime::Nak:
                return {LoadString(CoreTexts::TimeNotSet), LoadString(CoreTexts::TimeNotSet)};
            default: // no answer, or neither ACK nor NAK
                return {LoadString(CoreTexts::Error), NotConnected(readerTerm)};
            }
        });
}

void C_BriselDoc::OnPack() {
    RunConfirmedCommand(CoreTexts::ConfirmPack, &CQT71A::Pack, "PACK OK", "PACK ERROR",
                        [](int result, const QString&) -> TerminalFailure {
                            // Any code other than the two tested counts as a missing
                            // acknowledgement, so a newly added result code would be reported as
                            // NoAck until it gets a branch here.
                            const QString text = LoadString(
                                result == QT71Code::Command::SendFailed ? CoreTexts::WriteError
                                : result == QT71Code::Command::NoAnswer ? CoreTexts::NoAnswer
                                                                        : CoreTexts::NoAck);
                            return {text, text};
                        });
}

void C_BriselDoc::OnReset() {
    RunConfirmedCommand(CoreTexts::ConfirmReset, &CQT71A::Reset, "RESET OK", "RESET ERROR",
                        [](int result, const QString& readerTerm) -> TerminalFailure {
                            // Differs from OnPack in one case: a failed send is told with the text
                            // that names the reader, not with WriteError.
                            const QString text = result == QT71Code::Command::SendFailed
                                                     ? NotConnected(readerTerm)
                                                 : result == QT71Code::Command::NoAnswer
                                                     ? LoadString(CoreTexts::NoAnswer)
                                                     : LoadString(CoreTexts::NoAck);
                            return {text, text};
                        });
}

void C_BriselDoc::OnStatus() {
    int result = 0;
    {
        // Bound to this block, so the wait cursor ends before the status dialog opens, and also on
        // the early return.
        CDocWaitCursor wait(m_ui);
        m_ui.SetReaderState(ReaderState::Busy);
        m_ui.RunBusy([&] {
            AutoCS portLock(&m_context.portLock);
            // Unlike the confirmed commands, this one also waits for the port, and does so with
            // the lock already held; whoever else needs the lock waits as long.
            m_link.WaitToTakePort();
            result = m_link.Run(&CQT71A::GetStatus);
        });
        if (result != 0) {
            m_log.Write(QString::asprintf("STATUS ERROR: %d", result));
            ReportFailure(TerminalFailure::OfStatus(result, m_context.terms.reader));
            return;
        }
        m_log.Write("STATUS OK");
        ReportSuccess();
    }
    // The terminal is free again while the user reads the dialog.
    m_ui.ShowStatusDialog(StatusTexts::From(m_link.Protocol.Status()));
}

void C_BriselDoc::OnSerialPort() {
    // The dialog edits a copy, so cancelling leaves the link's settings untouched. Accepted values
    // apply to the link at once but reach the settings only in OnCloseDocument.
    PortSettings settings = m_link.Port;
    if (!m_ui.EditSerialPort(settings))
        return;
    m_link.Port = settings;
    m_log.Write(QString::asprintf("SETTINGS PORT %02d", settings.port));
}

QString C_BriselDoc::ReadMediaID() {
    // Lets an earlier user of the port finish, and therefore has to come before the guard below is
    // made.
    CTerminalLink::WaitUntilClear(m_link.PortBusy);
    m_ui.SetReaderState(ReaderState::Busy);
    QString result;
    {
        // Released at the end of the block, after the wait for MediumRead. Ending it sooner would
        // give up the port while the dialog's worker may still be using it.
        CPortBusyGuard busy(m_link);
        result = m_ui.RunReadMediaDialog();
        // The dialog's worker may still be talking to the terminal.
        CTerminalLink::WaitUntilClear(m_link.MediumRead);
    }
    m_ui.SetReaderState(ReaderState::Idle);
    return result;
}

void C_BriselDoc::StartDownload(bool silent) {
    // An earlier OnStop leaves the flag set, and a new download would then find itself aborted
    // from the start.
    m_link.Abort = false;
    m_log.Write("DOWNLOAD START");
    // Set before CommandsChanged, because IsEnabled asks IsDownloading and must already see the
    // download, and before the worker starts, so that there is no gap in which a second one looks
    // possible.
    m_link.WorkerRunning = true;
    m_ui.CommandsChanged();

    auto params = std::make_unique<DownloadParams>();
    // The link, the reporter and the writer are passed as plain pointers and stay owned elsewhere;
    // they must remain valid until the worker is joined.
    params->link = &m_link;
    params->reporter = &m_ui;
    params->writer = m_writer.get();
    params->recordsFolder = m_context.appFolder;
    params->readerTerm = m_context.terms.reader;
    // A function and not a date, so a download that runs past midnight gets the new day when it
    // asks again.
    params->today = [] { return QDate::currentDate(); };
    params->silent = silent;
    m_worker.Start(std::move(params));
}

void C_BriselDoc::OnStop() {
    // Only asks the worker to stop and does not wait for it. IsDownloading can stay true for a
    // while, and the log line marks the request, not the end of the download.
    m_link.Abort = true;
    m_log.Write("DOWNLOAD ABORT");
}

void C_BriselDoc::OnBackup() {
    // A new object for each command is enough, since nothing is kept between commands.
    // CDatabaseBackup claims the database workers itself and refuses with a message when it cannot
    // have them.
    CDatabaseBackup(m_ui, m_log, m_context.database, m_context.appFolder, m_context.databaseWorkers)
        .Backup();
}

void C_BriselDoc::OnRestore() {
    CDatabaseBackup(m_ui, m_log, m_context.database, m_context.appFolder, m_context.databaseWorkers)
        .Restore();
}

void C_BriselDoc::OnDeleteRecords() {
    DeleteAllRegistrations(m_ui, m_log, m_context.database);
}

void C_BriselDoc::OnImportRecords() {
    CRecordsImport(m_ui, m_log, m_context.database).Run();
}

void C_BriselDoc::ReportNoneFound(const QString& pluralTerm) {
    // The text has two places for the term, hence the repeated argument.
    m_ui.ShowMessage(FormatString(CoreTexts::NoneDefined, pluralTerm, pluralTerm),
                     MessageIcon::Error);
}

// Imports.

void C_BriselDoc::OnImportCategoriesFromText() {
    // The parameter type has to be spelled out: it does not occur among Import's arguments, so it
    // cannot be deduced. It selects the wizard, the source field and the RunImport overload.
    Import<TextImportParams>(ImportTarget::Categories, m_context.textImport);
}

void C_BriselDoc::OnImportUnitsFromText() {
    Import<TextImportParams>(ImportTarget::Units, m_context.textImport);
}

void C_BriselDoc::OnImportCategoriesFromDB() {
    Import<DbImportParams>(ImportTarget::Categories, m_context.dbImport);
}

void C_BriselDoc::OnImportUnitsFromDB() {
    Import<DbImportParams>(ImportTarget::Units, m_context.dbImport);
}

template <class Params>
void C_BriselDoc::Import(ImportTarget target, const RememberedImport& remembered) {
    Params params;
    SourceOf(params) = remembered.source;
    params.validFromDate = remembered.validFromDate;
    params.validFromTime = remembered.validFromTime;
    const QString& pluralTerm =
        target == ImportTarget::Categories ? m_context.terms.categories : m_context.terms.units;
    // A cancelled wizard changes neither the remembered choices nor the settings.
    if (!RunWizard(m_imports, target, pluralTerm, params))
        return;
    // Kept before the source is read, so that a failed import proposes the same choices again.
    remembered.source = SourceOf(params);
    remembered.validFromDate = params.validFromDate;
    remembered.validFromTime = params.validFromTime;
    remembered.Save(m_context.settings);
    RunImport(target, params);
}

void C_BriselDoc::RunImport(ImportTarget target, const TextImportParams& params) {
    CTextImport(m_ui, m_context.database).Run(target, params);
}

void C_BriselDoc::RunImport(ImportTarget target, const DbImportParams& params) {
    CDbImport(m_ui, m_imports, m_context.database).Run(target, params);
}

// The export to ZentraReports.

void C_BriselDoc::OnZRTerminals() {
    int readers = 0;
    try {
        readers = CZRTerminalRegister::CountReaders(m_context.database);
    } catch (const CDbException& error) {
        m_ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }
    // With no readers there is nothing to edit, so the user gets the message in place of an empty
    // editor.
    if (readers == 0)
        return ReportNoneFound(m_context.terms.readers);
    m_exports.EditTerminals();
}

void C_BriselDoc::OnZRActions() {
    m_exports.EditActions();
}

void C_BriselDoc::OnZRDownload() {
    ZRDownloadSettings settings = ZRDownloadSettings::Load(m_context.settings);
    if (!m_exports.EditDownload(settings))
        return;
    // Must precede the export: ZRExport is not handed these settings but loads them again from the
    // stored ones.
    settings.Store(m_context.settings);
    ZRExport(false);
}

void C_BriselDoc::ZRExport(bool silent) {
    ZRExportResult result;
    {
        // The window waits for the writer too, so the cursor says so from the start.
        std::optional<CDocWaitCursor> wait;
        // Made only for a window that is watched; being optional at block level, it lasts through
        // the waiting and the export and is gone before a message is shown.
        if (!silent)
            wait.emplace(m_ui);
        // The registrations a download has sent the writer belong to the period too.
        if (m_writer)
            m_writer->WaitUntilStored();
        // Taken only after the wait above, because the writer was given this same lock: waiting
        // while holding it could keep the writer from storing and block both. Other code that
        // needs both locks must take them in this order too.
        AutoCS regStoreLock(&m_context.regStoreLock);
        AutoCS exportLock(&m_context.exportLock);
        result = RunZRExport(m_context.database, ZRDownloadSettings::Load(m_context.settings));
    }
    // A stopped export is logged even when silent, and gets no message in either mode.
    if (result.stopped) {
        m_log.Write("ZR DOWNLOAD ABORT");
        return;
    }
    // From here on a silent export drops its outcome: neither the count nor the failure is shown
    // or logged.
    if (silent)
        return;
    if (result.Succeeded())
        m_ui.ShowMessage(FormatString(ExportTexts::RecordsDownloaded, result.count),
                         MessageIcon::Information);
    else
        m_ui.ShowMessage(FormatString(ExportTexts::NothingExported, result.failure),
                         MessageIcon::Error);
}

// Reports.

void C_BriselDoc::OnCreateReport() {
    EmptyRegister empty = EmptyRegister::None;
    try {
        empty = FindEmptyRegister(m_context.database);
    } catch (const CDbException& error) {
        m_ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }
    const Terms& terms = m_context.terms;
    // The final branch stands for every remaining value, so a register added to EmptyRegister
    // would be reported as units unless it gets a branch of its own.
    if (empty != EmptyRegister::None)
        return ReportNoneFound(empty == EmptyRegister::Readers      ? terms.readers
                               : empty == EmptyRegister::Categories ? terms.categories
                                                                    : terms.units);
    const std::optional<ReportChoice> choice = m_reports.AskReport();
    if (!choice)
        return;
    m_context.reportTitle = choice->title;
    // The folder is joined without a separator, so appFolder must end with a slash: "/data/app/"
    // gives "/data/app/rpt/", while "/data/app" would give "/data/apprpt/".
    const QString rptFolder = m_context.appFolder + QStringLiteral("rpt/");
    m_reports.OpenReport(MakeReportJob(MakeReportParams(*choice, rptFolder), m_context.reportTitle,
                                       terms, rptFolder));
}

void C_BriselDoc::OnRegistrations() {
    // The listing asks nothing and does not look for empty registers first; its fixed title
    // replaces the one an earlier report left in the context.
    m_context.reportTitle = QStringLiteral("Regs");
    m_reports.OpenReport(MakeListingJob(m_context.reportTitle, m_context.terms,
                                        m_context.appFolder + QStringLiteral("rpt/")));
}
