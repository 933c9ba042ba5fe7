#pragma once

// Ids of the export's texts in the text table.
namespace ExportTexts {

inline constexpr unsigned RecordsDownloaded = 201;
// The reason, then that ZentraReports got none of the run's registrations.
inline constexpr unsigned NothingExported = 33300;
// A registration whose media ID holds no serial number to hand over.
inline constexpr unsigned IncompleteMediaId = 33301;

} // namespace ExportTexts
