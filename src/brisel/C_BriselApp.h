#pragma once

#include "platform/os/InstanceLock.h"

#include <QString>
#include <memory>

class CExportWindows;
class CFrameCommands;
class CFrameDocUi;
class CHangUpWatch;
class CImportWindows;
class CLangManager;
class CMainFrame;
class CReportWindows;
class CTerminationSignals;
class C_BriselDoc;
class C_LogWnd;
class C_RegWnd;

// Brisel's application object: start-up in a fixed order (one instance, program folder,
// database and its version, language, terms, password, document and main window), the
// About and Language commands, and the orderly end.
class C_BriselApp {
public:
    // An empty program folder means the folder of the running program.
    explicit C_BriselApp(QString programFolder = {});
    // Gives the language back, then writes the settings, after the database connection is
    // released.
    ~C_BriselApp();

    C_BriselApp(const C_BriselApp&) = delete;
    C_BriselApp& operator=(const C_BriselApp&) = delete;

    // False ends the program; what went wrong has been shown already.
    bool InitInstance();
    // Closes the document and the windows and keeps the terms; safe after a failed start.
    int ExitInstance();
    // The whole life of the program: start-up, the event loop, the end.
    int Run();
    // The end when the process exits from within the event loop (Qt does when the X server
    // goes): a download stops after its record in hand and the document is closed, its
    // registrations committed, and every setting the orderly end keeps is written, without
    // closing the windows.
    void EndAtExit();

    // The terms and the remembered import values of the current language.
    void LoadTerms();
    void SaveTerms();

    void OnAppAbout();
    void OnLanguage();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    C_BriselDoc* Document() const { return m_document.get(); }
    C_LogWnd* LogWindow() const { return m_logWnd.get(); }
    C_RegWnd* RecordsWindow() const { return m_regWnd.get(); }

private:
    bool OpenDatabase();
    bool AskPassword();
    void CreateDocument();
    // A signal asked the program to end: a download stops after its record in hand.
    void OnTerminate();
    // For the end: the download stops after its record in hand.
    void StopDownload();
    void CloseDocument();
    // The windows' places and the terms, into the settings store.
    void KeepPlacementsAndTerms();

    QString m_programFolder;
    InstanceLock m_instanceLock;
    std::unique_ptr<CHangUpWatch> m_displayWatch;
    std::unique_ptr<CLangManager> m_langManager;
    bool m_termsLoaded = false;
    std::unique_ptr<CTerminationSignals> m_signals;
    bool m_terminating = false;
    bool m_downloadStopped = false;
    bool m_documentClosed = false;

    std::unique_ptr<C_LogWnd> m_logWnd;
    std::unique_ptr<C_RegWnd> m_regWnd;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CFrameDocUi> m_docUi;
    std::unique_ptr<CImportWindows> m_importWindows;
    std::unique_ptr<CReportWindows> m_reportWindows;
    std::unique_ptr<CExportWindows> m_exportWindows;
    std::unique_ptr<C_BriselDoc> m_document;
    std::unique_ptr<CFrameCommands> m_commands;
};

// The one application object while it lives; the imports keep the terms through it.
extern C_BriselApp* theApp;
