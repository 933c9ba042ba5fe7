#pragma once

#include "resources/TextTable.h"

#include <span>

// The built-in English texts, one part per subsystem, each in a file of its own.
std::span<const BriselText> MainTexts(); // start-up, main window, reader, maintenance
std::span<const BriselText> ImportTexts(); // import wizards and runs
std::span<const BriselText> ImportDbTexts(); // imports from database sources
std::span<const BriselText> ExportTexts(); // the export to ZentraReports
std::span<const BriselText> ReportsTexts(); // report dialog, windows and runs
std::span<const BriselText> RegistersTexts(); // readers, categories and units
