#pragma once

#include <QPixmap>

// The pictures of the import wizards: the watermark of the welcome and overview pages
// (164 x 314) and the header picture of the other pages (50 x 50).
QPixmap WizardWatermark();
QPixmap WizardHeader();
