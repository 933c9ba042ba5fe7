#pragma once

#include "core/CDocUi.h"
#include "platform/db/CDatabase.h"
#include "ui/CQueuedMessages.h"

#include <condition_variable>
#include <mutex>

class CMainFrame;
struct Terms;
class CTerminalLink;
class CTextFileWnd;

// The document's window side, carried out by the main window. Reports from a worker are
// queued onto the GUI thread and return at once; from the GUI thread they act directly.
class CFrameDocUi : public CDocUi {
public:
    // The terms and the connection are those in use whenever a dialog opens.
    CFrameDocUi(CMainFrame& frame, const Terms& terms, const DatabasePtr& database);

    // The reader connection the read-a-medium dialog works on.
    void SetTerminal(CTerminalLink* link) { m_link = link; }
    // Reloaded after each download while it is visible.
    void SetRecordsWindow(CTextFileWnd* window) { m_records = window; }
    // Reloaded after each new line while it is visible.
    void SetLogWindow(CTextFileWnd* window) { m_log = window; }

    void SetStatusText(const QString& text) override;
    void SetReaderState(ReaderState state) override;
    void ShowProgress(int count) override;
    void StepProgress() override;
    void HideProgress() override;
    void ShowMessage(const QString& text, MessageIcon icon) override;
    void CommandsChanged() override;
    void RecordsFileChanged() override;
    void AddRow(const RegRecord& record, const QString& terminalId) override;
    void LogChanged() override;

    bool Confirm(const QString& question) override;
    void SetWaitCursor(bool wait) override;
    QString ChooseFile(const FileChoice& choice) override;
    void ShowStatusDialog(const StatusTexts& texts) override;
    bool EditSerialPort(PortSettings& settings) override;
    QString RunReadMediaDialog() override;
    void RunBusy(const std::function<void()>& work) override;
    // Until the work of a busy run is done: an exit() from inside the run's loop never comes
    // back to await it, and what the work uses must outlive it.
    void AwaitBusyWork();

private:
    template <class Call> void OnFrame(Call call);

    CMainFrame& m_frame;
    const Terms& m_terms;
    const DatabasePtr& m_database;
    CTerminalLink* m_link = nullptr;
    CTextFileWnd* m_records = nullptr;
    CTextFileWnd* m_log = nullptr;
    CQueuedMessages m_messages;
    std::mutex m_busyMutex;
    std::condition_variable m_busyDone;
    bool m_busy = false;
};
