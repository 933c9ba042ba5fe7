#pragma once

class CFrameCommands;
class CMainFrame;
class C_BriselDoc;

// The commands of the Database > ZentraReports menu: the export of a period, and the dialogs
// of the readers' terminal numbers and of the action media it goes by.
class CExportCommands {
public:
    CExportCommands(CMainFrame& frame, C_BriselDoc& document, CFrameCommands& commands);

    CExportCommands(const CExportCommands&) = delete;
    CExportCommands& operator=(const CExportCommands&) = delete;

    // The readers' terminal numbers; with no reader in the database it says so instead.
    void OnZRTerminals();
    void OnZRActions();
    // The connection and period; OK keeps them and exports.
    void OnZRDownload();

private:
    CMainFrame& m_frame;
    C_BriselDoc& m_document;
};
