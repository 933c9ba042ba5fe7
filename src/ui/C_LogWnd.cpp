/*
 * Supplies the log window's texts, command ids, file filter and placement key; CTextFileWnd does
 * the rest.
 */
#include "ui/C_LogWnd.h"

#include "core/CoreTexts.h"

// The values must follow the field order of Kind, since swapped ids would still compile.
C_LogWnd::C_LogWnd(QWidget* parent)
    : CTextFileWnd({QStringLiteral("Brisel Log"), CoreTexts::LogWindow::Title,
                    CoreTexts::LogWindow::Menu, CoreTexts::LogWindow::Open,
                    CoreTexts::LogWindow::Refresh, CoreTexts::LogWindow::Close,
                    QStringLiteral("Brisel Log (*.log *.LOG)"), QStringLiteral("PlacementLog")},
                   parent) {}
