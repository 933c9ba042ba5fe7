#pragma once

#include "reports/ReportChoice.h"

class Settings;

// The report dialog's choices as the last OK left them: the range, the "All" boxes and the
// grouping. A range never stored starts on the first of today's month and ends today; a
// stored day that does not exist gives today. The IDs and the title are not kept.
ReportChoice RememberedChoice(Settings& settings, const QDate& today);
void RememberChoice(Settings& settings, const ReportChoice& choice);
