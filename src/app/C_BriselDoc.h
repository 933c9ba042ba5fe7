#pragma once

#include "app/DocCommand.h"
#include "app/DocContext.h"
#include "core/CLog.h"
#include "import/ImportTarget.h"
#include "terminal/CDownloadWorker.h"
#include "terminal/CTH_RegThread.h"
#include "terminal/CTerminalLink.h"
#include "terminal/TerminalFailure.h"

#include <QString>
#include <memory>

class CDocUi;
class CExportUi;
class CImportUi;
class CReportUi;
struct DbImportParams;
struct TextImportParams;

// Brisel's one document: the reader connection and its settings, the action log, the
// registration writer and the download, the terminal, maintenance, import, report and export
// commands. It holds no windows; it reports and asks through the windows' interfaces.
class C_BriselDoc {
public:
    // The windows outlive the document.
    C_BriselDoc(CDocUi& ui, CImportUi& imports, CReportUi& reports, CExportUi& exports,
                const DocContext& context);
    virtual ~C_BriselDoc();

    C_BriselDoc(const C_BriselDoc&) = delete;
    C_BriselDoc& operator=(const C_BriselDoc&) = delete;

    // Reads the line settings, starts the registration writer, logs the start.
    bool OnNewDocument();
    // Stores the line settings, logs the stop, lets the writer finish everything posted.
    void OnCloseDocument();

    // The worker is running or the writer has not yet committed what it was sent.
    bool IsDownloading() const;
    bool IsEnabled(DocCommand command) const;

    // Sets the port-busy flag, which the caller clears when its whole operation is over.
    short WakeTerminal() { return static_cast<short>(m_link.WakeTerminal()); }
    void OnStatus();
    void OnSetTime();
    void OnPack();
    void OnReset();
    void OnSerialPort();
    // The media ID of the touched medium, empty when the dialog was cancelled.
    QString ReadMediaID();

    void OnDownload() { StartDownload(false); }
    void StartDownload(bool silent);
    void OnStop();

    // Database maintenance; each runs to its end on the GUI thread.
    void OnBackup();
    void OnRestore();
    void OnDeleteRecords();
    void OnImportRecords();

    // The imports of categories and units: a wizard, then the run.
    void OnImportCategoriesFromText();
    void OnImportUnitsFromText();
    void OnImportCategoriesFromDB();
    void OnImportUnitsFromDB();

    // The readers' terminal numbers; with no reader in the database it says so instead.
    void OnZRTerminals();
    void OnZRActions();
    // The connection and period; OK keeps them and exports.
    void OnZRDownload();
    // The export of the period kept in the settings to ZentraReports, on the GUI thread; it
    // first waits for the registration writer to store what it was sent. Interactive, it
    // shows the wait cursor, then the number of registrations exported or why none was.
    void ZRExport(bool silent);

    // Reports: each opens a report window, which runs on its own. Create report asks for the
    // choices first, once readers, categories and units exist.
    void OnCreateReport();
    void OnRegistrations();

    CLog& Log() { return m_log; }
    // Where the commands report and ask; the register dialogs report there too.
    CDocUi& Ui() { return m_ui; }
    // The protocol object, the line settings and the flags.
    CTerminalLink& Terminal() { return m_link; }

private:
    // The texts of a failed command's result; the reader is named by its term.
    using FailureTexts = TerminalFailure (*)(int result, const QString& readerTerm);

    void RunConfirmedCommand(unsigned question, int (CQT71A::*command)(), const char* okLine,
                             const char* errorLine, FailureTexts failure);
    void ReportSuccess();
    void ReportFailure(const TerminalFailure& failure);
    // Shown when a command needs a register that holds nothing yet.
    void ReportNoneFound(const QString& pluralTerm);
    // A wizard that starts from the remembered choices; Finish keeps them and runs the import.
    template <class Params> void Import(ImportTarget target, const RememberedImport& remembered);
    void RunImport(ImportTarget target, const TextImportParams& params);
    void RunImport(ImportTarget target, const DbImportParams& params);

    CDocUi& m_ui;
    CImportUi& m_imports;
    CReportUi& m_reports;
    CExportUi& m_exports;
    const DocContext m_context;
    CLog m_log;
    CTerminalLink m_link;
    std::unique_ptr<CTH_RegThread> m_writer;
    CDownloadWorker m_worker;
};
