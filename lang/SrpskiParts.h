#pragma once

#include "resources/TextTable.h"

#include <span>

#define BRISEL_EXPORT extern "C" __attribute__((visibility("default")))

// The Serbian texts, one part per subsystem as in the built-in table.
std::span<const BriselText> SrpskiMainTexts();
std::span<const BriselText> SrpskiImportTexts();
std::span<const BriselText> SrpskiImportDbTexts();
std::span<const BriselText> SrpskiExportTexts();
std::span<const BriselText> SrpskiReportsTexts();
std::span<const BriselText> SrpskiRegistersTexts();
