#pragma once

#include "core/CDocUi.h"

// The main window's wait cursor for the rest of a command, however it ends.
class CDocWaitCursor {
public:
    explicit CDocWaitCursor(CDocUi& ui) : m_ui(ui) { m_ui.SetWaitCursor(true); }
    ~CDocWaitCursor() { m_ui.SetWaitCursor(false); }
    CDocWaitCursor(const CDocWaitCursor&) = delete;
    CDocWaitCursor& operator=(const CDocWaitCursor&) = delete;

private:
    CDocUi& m_ui;
};
