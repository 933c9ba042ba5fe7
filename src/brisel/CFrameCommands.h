#pragma once

#include "app/DocCommand.h"

#include <functional>
#include <memory>

class CRegisterCommands;
class CMainFrame;
class C_BriselApp;
class C_BriselDoc;
class C_LogWnd;
class C_RegWnd;

// Wires the main window's commands to the document, the application and the raw view, each
// with its enabling rule, and carries out the document's commands that only open windows:
// terms, the log and records windows, view settings and the password change. Commands of
// parts not built yet have no handler and stay disabled.
class CFrameCommands {
public:
    CFrameCommands(C_BriselApp& app, CMainFrame& frame, C_BriselDoc& document, C_LogWnd& log,
                   C_RegWnd& records);

    ~CFrameCommands();

    CFrameCommands(const CFrameCommands&) = delete;
    CFrameCommands& operator=(const CFrameCommands&) = delete;

    // The terms dialog; the first run explains what the terms are for.
    void ShowTerms(bool firstRun);
    void OnViewRecords();
    void OnShowLog();
    void OnViewSettings();
    void OnChangePassword();

    // A document command with its enabling rule; the subsystems' wiring classes use it too.
    void Wire(DocCommand command, std::function<void()> handler);

private:
    CMainFrame& m_frame;
    C_BriselDoc& m_document;
    C_LogWnd& m_log;
    C_RegWnd& m_records;
    std::unique_ptr<CRegisterCommands> m_registers;
};
