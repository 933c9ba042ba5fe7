#include "resources/Texts.h"

namespace {

constexpr BriselText S(unsigned id, const char* text) {
    return {BriselStringText, id, 0, text};
}
constexpr BriselText D(unsigned dialog, unsigned control, const char* text) {
    return {BriselDialogText, dialog, control, text};
}
constexpr BriselText M(unsigned menu, unsigned command, const char* text) {
    return {BriselMenuText, menu, command, text};
}
constexpr BriselText P(unsigned menu, unsigned key, const char* text) {
    return {BriselPopupText, menu, key, text};
}

const BriselText texts[] = {
    // String table
    S(130, "Without the password you will only be allowed to download records and make "
           "reports."),
    S(154, "The current database version is %d.%d. It is necessarry to upgrade database to "
           "version 2.3."),
    S(222, "In order for the changes to take effect, you must restart the application."),
    S(32779, "Error"),

    // About box
    D(100, 0, "About Brisel"),
    D(100, 1, "OK"),
    D(100, BRISEL_LABEL(0), "Version:"),
    D(100, BRISEL_LABEL(1), "Database:"),

    // Language selection
    D(227, 0, "Language selection"),
    D(227, 1, "OK"),
    D(227, 2, "Cancel"),
    D(227, BRISEL_LABEL(0), "Select language"),

    // Password dialogs
    D(172, 0, "New Password"),
    D(173, 0, "Change Password"),
    D(174, 0, "Password"),

    // Main menu
    P(128, BRISEL_TOP_POPUP_KEY(0), "&File"),
    M(128, 57664, "&About Brisel..."),
    M(128, 32864, "Language..."),

    {0, 0, 0, nullptr},
};

} // namespace

const BriselText* BuiltInTexts() {
    return texts;
}
