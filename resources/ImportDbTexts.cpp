#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// The imports from database sources and the connection dialog.
const BriselText texts[] = {
    // String table
    S(240, "Test connection succeeded."),
    S(241, "Test connection failed.\n\n%s"),
    S(242, "Database files (*.db *.sqlite *.sqlite3 *.DB *.SQLITE *.SQLITE3)"),
    S(243, "All files (*)"),

    // Dialog 240: connection properties
    D(240, 0, "Connection Properties"),
    D(240, 1201, "Use a &driver:"),
    D(240, 1202, "Use a data &source name:"),
    L(240, 1205, "Database &file:"),
    D(240, 1206, "&Browse..."),
    L(240, 1207, "&Server:"),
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

std::span<const BriselText> ImportDbTexts() {
    return texts;
}
