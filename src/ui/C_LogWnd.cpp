#include "ui/C_LogWnd.h"

C_LogWnd::C_LogWnd(QWidget* parent)
    : CTextFileWnd({QStringLiteral("Brisel Log"), 131, 179, 32846, 32844, 32845,
                    QStringLiteral("Brisel Log (*.log *.LOG)"), QStringLiteral("PlacementLog")},
                   parent) {}
