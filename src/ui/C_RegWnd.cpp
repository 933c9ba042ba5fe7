#include "ui/C_RegWnd.h"

C_RegWnd::C_RegWnd(QWidget* parent)
    : CTextFileWnd({QStringLiteral("Brisel Regs"), 132, 181, 32847, 32849, 32848,
                    QStringLiteral("Brisel Reg (*.txt *.TXT);;All (*)"),
                    QStringLiteral("PlacementReg")},
                   parent) {}
