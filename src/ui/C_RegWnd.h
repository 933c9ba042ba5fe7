#pragma once

#include "ui/CTextFileWnd.h"

// The records file of the month with the raw lines of the downloads; reloaded at the end of
// each download while it is visible.
class C_RegWnd : public CTextFileWnd {
    Q_OBJECT
public:
    explicit C_RegWnd(QWidget* parent = nullptr);
};
