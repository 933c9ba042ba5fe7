#pragma once

#include "core/CTerminalReporter.h"
#include "core/FileChoice.h"

#include <QString>

#include <functional>

struct PortSettings;
struct StatusTexts;

// What the document asks of the main window. Besides the reporting that any thread may do,
// these are modal and called on the GUI thread only.
class CDocUi : public CTerminalReporter {
public:
    // A question with Yes, No and Cancel and the question icon; true only for Yes.
    virtual bool Confirm(const QString& question) = 0;
    virtual void SetWaitCursor(bool wait) = 0;
    // A file dialog owned by the main window: the chosen path, empty when it was cancelled.
    virtual QString ChooseFile(const FileChoice& choice) = 0;

    // The status dialog; it looks the reader's name up by the terminal ID.
    virtual void ShowStatusDialog(const StatusTexts& texts) = 0;
    // The serial-port dialog on a copy of the settings; true when it ended with OK.
    virtual bool EditSerialPort(PortSettings& settings) = 0;
    // The read-a-medium dialog; the media ID read, empty when it was cancelled.
    virtual QString RunReadMediaDialog() = 0;

    // Runs the work (a terminal operation, an import) off the GUI thread and returns when it
    // is done: meanwhile the window keeps painting and refuses every command. What the work
    // raises is raised here.
    virtual void RunBusy(const std::function<void()>& work) = 0;
};
