#pragma once

#include <QString>

struct RegRecord;

// The reader-state icon of the main window's status bar.
enum class ReaderState { Idle, Busy, Error };

enum class MessageIcon { None, Information, Error };

// What the terminal commands, the download worker and the registration writer show in the
// main window. Every call may come from any thread and returns at once: the window carries
// it over to its own thread, so a worker holding a lock never waits for the GUI.
class CTerminalReporter {
public:
    virtual ~CTerminalReporter() = default;

    // The result text in the first pane of the status bar.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetReaderState(ReaderState state) = 0;

    // The progress bar over the first pane: range 0..count, position 0, shown.
    virtual void ShowProgress(int count) = 0;
    virtual void StepProgress() = 0;
    virtual void HideProgress() = 0;

    // A message box with an OK button.
    virtual void ShowMessage(const QString& text, MessageIcon icon) = 0;

    // The downloading state changed: the window shows the commands' enabled states again.
    virtual void CommandsChanged() = 0;

    // A download has added to the records file: the records window reloads it when visible.
    virtual void RecordsFileChanged() = 0;

    // A stored registration for the raw list, read during the call.
    virtual void AddRow(const RegRecord& record, const QString& terminalId) = 0;

    // The action log has a new line: the log window reloads it when visible.
    virtual void LogChanged() = 0;

protected:
    CTerminalReporter() = default;
};
