#pragma once

// How many characters the columns of the registers hold (sql/brisel.sql; a test reads them back
// from the database). A field held to these lengths is never refused by the engine.
namespace ColumnLength {

inline constexpr int ReaderId = 8;     // tbl_term.term_id
inline constexpr int ReaderName = 255; // tbl_term.term_name
inline constexpr int HolderId = 50;    // category_id and unit_id
inline constexpr int HolderName = 255; // tbl_category.name, tbl_unit.unit_name
inline constexpr int MediaId = 16;     // button_id
inline constexpr int ActionName = 255; // tbl_zr_act.name

} // namespace ColumnLength
