#pragma once

#include <QApplication>

#include <memory>

namespace BriselScript {
class CMainFrame;
}

// The BriselScript application: names the program for its settings and opens the main frame.
class CBriselScriptApp : public QApplication {
    Q_OBJECT
public:
    CBriselScriptApp(int& argc, char** argv);
    ~CBriselScriptApp() override;

    void InitInstance();

private:
    std::unique_ptr<BriselScript::CMainFrame> m_mainFrame;
};
