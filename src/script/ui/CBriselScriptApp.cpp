/*
 * Names the application in the constructor and creates the signal handler and the main window in
 * InitInstance, which has to run before the event loop for a window to appear.
 */
#include "script/ui/CBriselScriptApp.h"

#include "platform/os/CTerminationSignals.h"
#include "platform/os/ExecutableFolder.h"
#include "script/ui/CMainFrame.h"
#include "script/ui/ScriptTexts.h"

CBriselScriptApp::CBriselScriptApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Veltrona"));
    setApplicationName(BriselScript::Texts::Title);
}

// Defined here because the unique_ptr members need the complete types to delete them.
CBriselScriptApp::~CBriselScriptApp() = default;

void CBriselScriptApp::InitInstance() {
    // Every loop, a message box's too: quit would reach only the main one.
    m_signals = std::make_unique<CTerminationSignals>([] { QCoreApplication::exit(0); });
    // Joined without a separator, so the folder has to end with one.
    m_mainFrame = std::make_unique<BriselScript::CMainFrame>(ExecutableFolder() +
                                                             QStringLiteral("brisel.db"));
    m_mainFrame->resize(800, 600);
    m_mainFrame->show();
}
