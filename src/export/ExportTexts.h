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
inline constexpr unsigned CodeColumn = 196;
inline constexpr unsigned ActionColumn = 200;

// The dialogs: each one's id (its texts' template), then its controls
namespace DownloadDialog {
inline constexpr unsigned Id = 196;
inline constexpr unsigned DatabaseEdit = 1057;
inline constexpr unsigned SelectButton = 1058;
inline constexpr unsigned DateFrom = 1061;
inline constexpr unsigned DateTo = 1052;
} // namespace DownloadDialog

namespace TerminalsDialog {
inline constexpr unsigned Id = 198;
inline constexpr unsigned ReaderBox = 1069;
inline constexpr unsigned NumberField = 1070;
inline constexpr unsigned AddButton = 1016;
inline constexpr unsigned RemoveButton = 1017;
} // namespace TerminalsDialog

namespace ActionsDialog {
inline constexpr unsigned Id = 195;
inline constexpr unsigned MediaIdField = 1014;
inline constexpr unsigned NameField = 1015;
inline constexpr unsigned DatePicker = 1051;
inline constexpr unsigned CodeBox = 1064;
inline constexpr unsigned AddButton = 1016;
inline constexpr unsigned RemoveButton = 1067;
} // namespace ActionsDialog

} // namespace ExportTexts
