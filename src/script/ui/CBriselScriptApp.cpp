#include "script/ui/CBriselScriptApp.h"

#include "script/ui/CMainFrame.h"
#include "script/ui/ScriptTexts.h"

#include <QFileInfo>

CBriselScriptApp::CBriselScriptApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Veltrona"));
    setApplicationName(BriselScript::Texts::Title);
}

CBriselScriptApp::~CBriselScriptApp() = default;

void CBriselScriptApp::InitInstance() {
    m_mainFrame =
        std::make_unique<BriselScript::CMainFrame>(ProgramFolder() + QStringLiteral("brisel.db"));
    m_mainFrame->resize(800, 600);
    m_mainFrame->show();
}

QString CBriselScriptApp::ProgramFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path() +
           QLatin1Char('/');
}
