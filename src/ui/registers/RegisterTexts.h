#pragma once

// Texts of the register dialogs that have no id of their own in the old string table.
namespace RegisterTexts {

// "Nothing was changed: "%s" is no longer in the database."
inline constexpr unsigned NotFound = 33100;

} // namespace RegisterTexts
