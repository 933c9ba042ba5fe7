#pragma once

// Ids of the export's texts in the text table.
namespace ExportTexts {

inline constexpr unsigned RecordsDownloaded = 201;
// The reason, then that ZentraReports got none of the run's registrations.
inline constexpr unsigned NothingExported = 33300;
// A registration whose media ID holds no serial number to hand over.
inline constexpr unsigned IncompleteMediaId = 33301;
// A terminal number field that holds no integer, or one out of range.
inline constexpr unsigned Integer = 33302;
inline constexpr unsigned IntegerRange = 33303;
// The caption of the terminal numbers' dialog, with the plural term of the readers.
inline constexpr unsigned TerminalsCaption = 33304;

} // namespace ExportTexts
