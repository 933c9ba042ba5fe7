#pragma once

#include <QString>

class CFrameCommands;
class CMainFrame;
class C_BriselDoc;
struct HolderKind;

// The Database menu's registers: readers, categories and units, each a modal dialog on the
// program's connection with the terms in use.
class CRegisterCommands {
public:
    CRegisterCommands(CMainFrame& frame, C_BriselDoc& document, CFrameCommands& commands);

    CRegisterCommands(const CRegisterCommands&) = delete;
    CRegisterCommands& operator=(const CRegisterCommands&) = delete;

    void OnReaders();
    void OnCategories();
    void OnUnits();

private:
    void ShowHolders(const HolderKind& kind, const QString& plural, const QString& singular);

    CMainFrame& m_frame;
    C_BriselDoc& m_document;
};
