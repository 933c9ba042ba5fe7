#pragma once

#include "ui/CTextFileWnd.h"

// The action log of the month; reloaded by the log writer while it is visible.
class C_LogWnd : public CTextFileWnd {
    Q_OBJECT
public:
    explicit C_LogWnd(QWidget* parent = nullptr);
};
