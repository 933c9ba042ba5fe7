/*
 * Holds the English wording for choosing a source database, mapping its columns and setting up a
 * connection, as one constant table that a single function hands out as a view. Rows are keyed by
 * numbers and by kind: S for strings, L and D for controls within a dialog. Control numbers have
 * meaning only inside their dialog: 1074 is the "&Select..." text in 158 but the valid-from label
 * in 157. The two columns pages are not exact copies either, since the name label is control 1076
 * in 157 and 1077 in 207.
 */
#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// The imports from database sources and the connection dialog.
const BriselText texts[] = {
    // String table
    S(171, "Unable to connect to source database."),
    S(173, "Nothing to import."),
    S(175, "Unable to connect to database."),
    S(176, "Select source database"),
    S(177, "Choose the database you wish to import categories from"),
    S(178, "Select table and columns"),
    S(179, "Assign source database's fields to desired attributes."),
    S(180, "No database specified."),
    S(189, "Importing categories"),
    S(211, "Choose the database you wish to import units from"),
    S(244, "Importing units"),
    S(240, "Test connection succeeded."),
    S(241, "Test connection failed.\n\n%s"),
    S(242, "Database files (*.db *.sqlite *.sqlite3 *.DB *.SQLITE *.SQLITE3)"),
    S(243, "All files (*)"),
    S(245, "The connection string is incomplete: a value that begins with \"{\" has no closing "
           "\"}\"."),

    // Dialogs 158, 206: connection pages
    L(158, 1073, "&Database"),
    D(158, 1074, "&Select..."),
    L(206, 1073, "&Database"),
    D(206, 1074, "&Select..."),

    // Dialogs 157, 207: database columns pages (the units page hides type and valid-from)
    L(157, 1058, "&Table"),
    L(157, 1080, "&ID"),
    L(157, 1076, "N&ame"),
    L(157, 1075, "&Media ID"),
    L(157, 1078, "Type"),
    D(157, 1078, "iB&utton"),
    D(157, 1049, "&RF card"),
    L(157, 1074, "MediaID valid from:"),
    L(207, 1058, "&Table"),
    L(207, 1080, "&ID"),
    L(207, 1077, "N&ame"),
    L(207, 1075, "&Media ID"),
    L(207, 1078, "Type"),
    D(207, 1078, "iB&utton"),
    D(207, 1049, "&RF card"),
    L(207, 1074, "MediaID valid from:"),

    // Dialog 240: connection properties
    D(240, 0, "Connection Properties"),
    D(240, 1201, "Use a &driver:"),
    D(240, 1202, "Use a data &source name:"),
    L(240, 1205, "Database &file:"),
    D(240, 1206, "&Browse..."),
    L(240, 1207, "Se&rver:"),
    L(240, 1208, "&Port:"),
    L(240, 1209, "Data&base:"),
    L(240, 1210, "&User name:"),
    L(240, 1211, "Pass&word:"),
    L(240, 1212, "&Other options:"),
    D(240, 1213, "&Test Connection"),
    D(240, 1, "OK"),
    D(240, 2, "Cancel"),
};

} // namespace

// The declaration in the included header gives this function its external name; the array itself
// stays private to the file, and callers can read the rows but not change them.
std::span<const BriselText> ImportDbTexts() {
    // Array to span is an implicit conversion that carries the row count along, and the view stays
    // usable after the return because the array is not a local.
    return texts;
}
