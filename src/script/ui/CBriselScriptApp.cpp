#include "script/ui/CBriselScriptApp.h"

#include "platform/os/CHangUpWatch.h"
#include "platform/os/CTerminationSignals.h"
#include "platform/os/ExecutableFolder.h"
#include "platform/os/ProcessEnd.h"
#include "script/ui/CMainFrame.h"
#include "script/ui/ScriptTexts.h"

#include <xcb/xcb.h>

CBriselScriptApp::CBriselScriptApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Veltrona"));
    setApplicationName(BriselScript::Texts::Title);
}

// Defined here because the unique_ptr members need the complete types to delete them.
CBriselScriptApp::~CBriselScriptApp() = default;

void CBriselScriptApp::InitInstance() {
    // Qt notices the X server gone on the window's thread only, once a script has run.
    const auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen answers too, without a connection.
    if (x11 && x11->connection())
        m_displayWatch = std::make_unique<CHangUpWatch>(xcb_get_file_descriptor(x11->connection()),
                                                        &BeginProcessEnd);
    // Every loop, a message box's too: quit would reach only the main one.
    m_signals = std::make_unique<CTerminationSignals>([] { QCoreApplication::exit(0); });
    m_mainFrame = std::make_unique<BriselScript::CMainFrame>(ExecutableFolder() +
                                                             QStringLiteral("brisel.db"));
    m_mainFrame->resize(800, 600);
    m_mainFrame->show();
}
