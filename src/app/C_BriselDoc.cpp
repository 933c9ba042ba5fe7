#include "app/C_BriselDoc.h"

#include "app/CDatabaseBackup.h"
#include "app/DeleteAllRegistrations.h"
#include "common/AutoCS.h"
#include "common/TextConversion.h"
#include "core/CDatabaseWorkers.h"
#include "core/CDocUi.h"
#include "core/CDocWaitCursor.h"
#include "core/CoreTexts.h"
#include "core/Globals.h"
#include "core/Settings.h"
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

C_BriselDoc* theDocument = nullptr;

namespace {

QString NotConnected() {
    return FormatString(CoreTexts::ReaderBusy, theTerms.reader);
}

} // namespace

C_BriselDoc::C_BriselDoc(CDocUi& ui)
    : m_ui(ui), m_log(AppFolder),
      m_link(PortLock, [this](const QString& line) { m_log.Write(line); }) {
    m_log.SetListener([this] { m_ui.LogChanged(); });
    // COM numbers name devices through the settings file's "Ports" section.
    m_link.Protocol.SetPortResolver(
        [](int port) { return QFile::encodeName(PortDevice(port)).toStdString(); });
    theDocument = this;
}

C_BriselDoc::~C_BriselDoc() {
    m_worker.Join();
    m_writer.reset();
    if (theDocument == this)
        theDocument = nullptr;
}

bool C_BriselDoc::OnNewDocument() {
    Settings& settings = Settings::Instance();
    m_link.Port.port = settings.GetInt("Port", 1);
    m_link.Port.baud = settings.GetInt("Baud", 9600);
    m_link.Port.byteSize = settings.GetInt("ByteSize", 8);
    m_link.Port.stopBits = settings.GetInt("StopBits", 0);
    m_link.Port.parity = settings.GetInt("Parity", 0);

    m_writer = std::make_unique<CTH_RegThread>(theDatabase, RegStoreLock, m_ui);
    m_writer->Start();

    m_log.Write(QString::asprintf("START PORT:%03d PASSWORD:%s", m_link.Port.port,
                                  FullRights ? "YES" : "NO"));
    m_link.PortBusy = 0;
    return true;
}

void C_BriselDoc::OnCloseDocument() {
    Settings& settings = Settings::Instance();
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
    return m_link.WorkerRunning || (m_writer && m_writer->HasUncommittedDownload());
}

bool C_BriselDoc::IsEnabled(DocCommand command) const {
    return IsCommandEnabled(command, IsDownloading(), FullRights);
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

void C_BriselDoc::RunConfirmedCommand(unsigned question, int (CQT71A::*command)(),
                                      const char* okLine, const char* errorLine,
                                      FailureTexts failure) {
    // Asked before the port is locked: nobody waits for the port while the user reads.
    if (!m_ui.Confirm(FormatString(question, theTerms.reader)))
        return;
    CDocWaitCursor wait(m_ui);
    m_ui.SetReaderState(ReaderState::Busy);
    int result = 0;
    m_ui.RunBusy([&] {
        AutoCS portLock(&PortLock);
        result = m_link.Run(command);
    });
    if (result == 0) {
        m_log.Write(okLine);
        ReportSuccess();
    } else {
        m_log.Write(errorLine);
        ReportFailure(failure(result));
    }
}

void C_BriselDoc::OnSetTime() {
    RunConfirmedCommand(
        CoreTexts::ConfirmSetTime, &CQT71A::SetTime, "TIME SEND OK", "TIME SEND ERROR",
        [](int result) -> TerminalFailure {
            switch (result) {
            case QT71Code::SetTime::SendFailed:
                return {LoadString(CoreTexts::WriteError), LoadString(CoreTexts::WriteError)};
            case QT71Code::SetTime::Nak:
                return {LoadString(CoreTexts::TimeNotSet), LoadString(CoreTexts::TimeNotSet)};
            default: // no answer, or neither ACK nor NAK
                return {LoadString(CoreTexts::Error), NotConnected()};
            }
        });
}

void C_BriselDoc::OnPack() {
    RunConfirmedCommand(CoreTexts::ConfirmPack, &CQT71A::Pack, "PACK OK", "PACK ERROR",
                        [](int result) -> TerminalFailure {
                            const QString text = LoadString(
                                result == QT71Code::Command::SendFailed ? CoreTexts::WriteError
                                : result == QT71Code::Command::NoAnswer ? CoreTexts::NoAnswer
                                                                        : CoreTexts::NoAck);
                            return {text, text};
                        });
}

void C_BriselDoc::OnReset() {
    RunConfirmedCommand(CoreTexts::ConfirmReset, &CQT71A::Reset, "RESET OK", "RESET ERROR",
                        [](int result) -> TerminalFailure {
                            const QString text = result == QT71Code::Command::SendFailed
                                                     ? NotConnected()
                                                 : result == QT71Code::Command::NoAnswer
                                                     ? LoadString(CoreTexts::NoAnswer)
                                                     : LoadString(CoreTexts::NoAck);
                            return {text, text};
                        });
}

void C_BriselDoc::OnStatus() {
    int result = 0;
    {
        CDocWaitCursor wait(m_ui);
        m_ui.SetReaderState(ReaderState::Busy);
        m_ui.RunBusy([&] {
            AutoCS portLock(&PortLock);
            m_link.WaitToTakePort();
            result = m_link.Run(&CQT71A::GetStatus);
        });
        if (result != 0) {
            m_log.Write(QString::asprintf("STATUS ERROR: %d", result));
            ReportFailure(TerminalFailure::OfStatus(result, theTerms.reader));
            return;
        }
        m_log.Write("STATUS OK");
        ReportSuccess();
    }
    // The terminal is free again while the user reads the dialog.
    m_ui.ShowStatusDialog(StatusTexts::From(m_link.Protocol.Status()));
}

void C_BriselDoc::OnSerialPort() {
    PortSettings settings = m_link.Port;
    if (!m_ui.EditSerialPort(settings))
        return;
    m_link.Port = settings;
    m_log.Write(QString::asprintf("SETTINGS PORT %02d", settings.port));
}

QString C_BriselDoc::ReadMediaID() {
    CTerminalLink::WaitUntilClear(m_link.PortBusy);
    m_ui.SetReaderState(ReaderState::Busy);
    QString result;
    {
        CPortBusyGuard busy(m_link);
        result = m_ui.RunReadMediaDialog();
        // The dialog's worker may still be talking to the terminal.
        CTerminalLink::WaitUntilClear(m_link.MediumRead);
    }
    m_ui.SetReaderState(ReaderState::Idle);
    return result;
}

void C_BriselDoc::StartDownload(bool silent) {
    m_link.Abort = false;
    m_log.Write("DOWNLOAD START");
    m_link.WorkerRunning = true;
    m_ui.CommandsChanged();

    auto params = std::make_unique<DownloadParams>();
    params->link = &m_link;
    params->reporter = &m_ui;
    params->writer = m_writer.get();
    params->recordsFolder = AppFolder;
    params->readerTerm = theTerms.reader;
    params->today = [] { return QDate::currentDate(); };
    params->silent = silent;
    m_worker.Start(std::move(params));
}

void C_BriselDoc::OnStop() {
    m_link.Abort = true;
    m_log.Write("DOWNLOAD ABORT");
}

void C_BriselDoc::OnBackup() {
    CDatabaseBackup(m_ui, m_log, theDatabase, AppFolder, CDatabaseWorkers::Instance()).Backup();
}

void C_BriselDoc::OnRestore() {
    CDatabaseBackup(m_ui, m_log, theDatabase, AppFolder, CDatabaseWorkers::Instance()).Restore();
}

void C_BriselDoc::OnDeleteRecords() {
    DeleteAllRegistrations(m_ui, m_log, theDatabase);
}

void C_BriselDoc::OnImportRecords() {
    CRecordsImport(m_ui, m_log, theDatabase).Run();
}

void C_BriselDoc::OnImportCategoriesFromText() {
    ImportFromText(ImportTarget::Categories, theTerms.categories);
}

void C_BriselDoc::OnImportUnitsFromText() {
    ImportFromText(ImportTarget::Units, theTerms.units);
}

void C_BriselDoc::ImportFromText(ImportTarget target, const QString& pluralTerm) {
    if (!m_importUi)
        return;
    TextImportParams params;
    params.filePath = LastImportFile;
    params.validFromDate = LastFileImportDate;
    params.validFromTime = LastFileImportTime;
    if (!m_importUi->RunTextImportWizard(target, pluralTerm, params))
        return;
    // Kept before the file is read, so that a failed import proposes the same choices again.
    LastImportFile = params.filePath;
    LastFileImportDate = params.validFromDate;
    LastFileImportTime = params.validFromTime;
    m_importUi->SaveTerms();
    CTextImport(m_ui, theDatabase).Run(target, params);
}

void C_BriselDoc::OnImportCategoriesFromDB() {
    ImportFromDb(ImportTarget::Categories, theTerms.categories);
}

void C_BriselDoc::OnImportUnitsFromDB() {
    ImportFromDb(ImportTarget::Units, theTerms.units);
}

void C_BriselDoc::ImportFromDb(ImportTarget target, const QString& pluralTerm) {
    if (!m_importUi)
        return;
    DbImportParams params;
    params.connectionString = LastImportConnStr;
    params.validFromDate = LastDbImportDate;
    params.validFromTime = LastDbImportTime;
    if (!m_importUi->RunDbImportWizard(target, pluralTerm, params))
        return;
    // Kept before the source is read, so that a failed import proposes the same choices again.
    LastImportConnStr = params.connectionString;
    LastDbImportDate = params.validFromDate;
    LastDbImportTime = params.validFromTime;
    m_importUi->SaveTerms();
    CDbImport(m_ui, *m_importUi, theDatabase).Run(target, params);
}

void C_BriselDoc::ZRExport(bool silent) {
    ZRExportResult result;
    {
        // The window waits for the writer too, so the cursor says so from the start.
        std::optional<CDocWaitCursor> wait;
        if (!silent)
            wait.emplace(m_ui);
        // The registrations a download has sent the writer belong to the period too.
        if (m_writer)
            m_writer->WaitUntilStored();
        AutoCS regStoreLock(&RegStoreLock);
        AutoCS exportLock(&ExportLock);
        result = RunZRExport(theDatabase, ZRDownloadSettings::Load(Settings::Instance()));
    }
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

void C_BriselDoc::OnCreateReport(CReportUi& ui) {
    EmptyRegister empty = EmptyRegister::None;
    try {
        empty = FindEmptyRegister(theDatabase);
    } catch (const CDbException& error) {
        m_ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }
    if (empty != EmptyRegister::None) {
        const QString& plural = empty == EmptyRegister::Readers      ? theTerms.readers
                                : empty == EmptyRegister::Categories ? theTerms.categories
                                                                     : theTerms.units;
        m_ui.ShowMessage(FormatString(CoreTexts::NoneDefined, plural, plural), MessageIcon::Error);
        return;
    }
    const std::optional<ReportChoice> choice = ui.AskReport();
    if (!choice)
        return;
    ReportTitle = choice->title;
    const QString rptFolder = AppFolder + QStringLiteral("rpt/");
    ui.OpenReport(
        MakeReportJob(MakeReportParams(*choice, rptFolder), ReportTitle, theTerms, rptFolder));
}

void C_BriselDoc::OnRegistrations(CReportUi& ui) {
    ReportTitle = QStringLiteral("Regs");
    ui.OpenReport(MakeListingJob(ReportTitle, theTerms, AppFolder + QStringLiteral("rpt/")));
}
