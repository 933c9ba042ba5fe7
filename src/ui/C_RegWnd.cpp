/*
 * Sets up CTextFileWnd for the records file, with a placement key of its own so its position is
 * kept apart from the log window's.
 */
#include "ui/C_RegWnd.h"

#include "core/CoreTexts.h"

// OnOpen splits the filter at ";;" into two choices.
C_RegWnd::C_RegWnd(QWidget* parent)
    : CTextFileWnd({QStringLiteral("Brisel Regs"), CoreTexts::RecordsWindow::Title,
                    CoreTexts::RecordsWindow::Menu, CoreTexts::RecordsWindow::Open,
                    CoreTexts::RecordsWindow::Refresh, CoreTexts::RecordsWindow::Close,
                    QStringLiteral("Brisel Reg (*.txt *.TXT);;All (*)"),
                    QStringLiteral("PlacementReg")},
                   parent) {}
