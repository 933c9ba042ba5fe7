#pragma once

#include <QApplication>

#include <memory>

class CHangUpWatch;
class CTerminationSignals;

namespace BriselScript {
class CMainFrame;
}

// The BriselScript application: names the program for its settings and opens the main frame.
// It ends as the session ends, on a termination signal, without asking to save the script.
class CBriselScriptApp : public QApplication {
    Q_OBJECT
public:
    CBriselScriptApp(int& argc, char** argv);
    ~CBriselScriptApp() override;

    void InitInstance();

private:
    std::unique_ptr<CHangUpWatch> m_displayWatch;
    std::unique_ptr<CTerminationSignals> m_signals;
    std::unique_ptr<BriselScript::CMainFrame> m_mainFrame;
};
