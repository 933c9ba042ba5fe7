#pragma once

// Ids of the registers' texts in the text table: their messages, then each dialog's id and the
// controls whose texts it keeps.
namespace RegisterTexts {

inline constexpr unsigned Incomplete = 134;
inline constexpr unsigned IdTaken = 135;
inline constexpr unsigned NewHolder = 143;  // the singular term
inline constexpr unsigned EditHolder = 144; // the singular term
inline constexpr unsigned MediumInUse = 220;

// The two holder registers share their controls; only the media list's id differs.
namespace HolderDialogs {
inline constexpr unsigned CategoriesId = 143;
inline constexpr unsigned CategoriesMediaList = 1080;
inline constexpr unsigned UnitsId = 144;
inline constexpr unsigned UnitsMediaList = 1018;
inline constexpr unsigned AddButton = 1016;
inline constexpr unsigned EditButton = 1095;
inline constexpr unsigned RemoveButton = 1017;
inline constexpr unsigned MediaIdField = 1014;
inline constexpr unsigned ReadButton = 1081;
inline constexpr unsigned DatePicker = 1051;
inline constexpr unsigned AddMediumButton = 1050;
inline constexpr unsigned RemoveMediumButton = 1049;
} // namespace HolderDialogs

namespace ReadersDialog {
inline constexpr unsigned Id = 145;
inline constexpr unsigned SerialField = 1019;
inline constexpr unsigned RefreshButton = 1020;
inline constexpr unsigned NameField = 1013;
inline constexpr unsigned AddButton = 1016;
inline constexpr unsigned RemoveButton = 1017;
} // namespace ReadersDialog

namespace EntryDialog {
inline constexpr unsigned Id = 213;
inline constexpr unsigned IdField = 1020;
inline constexpr unsigned NameField = 1013;
} // namespace EntryDialog

namespace TermsDialog {
inline constexpr unsigned Id = 209;
inline constexpr unsigned SingularHeading = 1100;
inline constexpr unsigned PluralHeading = 1101;
inline constexpr unsigned ReaderRow = 1078;
inline constexpr unsigned CategoryRow = 1079;
inline constexpr unsigned UnitRow = 1080;
} // namespace TermsDialog

} // namespace RegisterTexts
