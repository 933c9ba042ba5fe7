/*
 * Holds English wording in one flat, constant table of strings, dialog controls, menu commands and
 * popups. The rows before the last are built by five short makers, which set the kind of the row
 * and the two numbers that say where its text belongs. BuiltInTexts hands out a bare pointer to
 * the first row, so a reader has to walk on until the row with the null text. A row is identified
 * by its kind and both numbers together, because the same number occurs under different kinds.
 */
#include "resources/Texts.h"

namespace {

// A string has no inner part, so its second number is fixed at 0 and the id alone tells strings
// apart. The kind still matters: string 172 is "Database error:\n\n%s", while dialog 172 is the
// one titled "New Password".
constexpr BriselText S(unsigned id, const char* text) {
    return {BriselStringText, id, 0, text};
}
// The dialog number comes first, because control numbers repeat from dialog to dialog: control 1
// is the OK button in both 134 and 136. Control 0 stands for the dialog itself and gives its
// title, as in D(100, 0, "About Brisel").
constexpr BriselText D(unsigned dialog, unsigned control, const char* text) {
    return {BriselDialogText, dialog, control, text};
}
// A label is filed under the control it names, not under a number of its own. BRISEL_LABEL turns
// that control number into a separate key, so that the label's text and the control's own text can
// both have a row. L(136, 1011, "&Port:") is thus the caption beside control 1011, not the text in
// it.
constexpr BriselText L(unsigned dialog, unsigned control, const char* text) {
    return {BriselDialogText, dialog, BRISEL_LABEL(control), text};
}
// The menu number is part of the key because a command can appear in more than one menu. Command
// 32776 has a row in menu 128 and another in 160, and a change to its wording has to be made in
// both. Its prompt and tooltip are a third row, made by S.
constexpr BriselText M(unsigned menu, unsigned command, const char* text) {
    return {BriselMenuText, menu, command, text};
}
// A popup is keyed by its place in the menu instead of a command number. BRISEL_TOP_POPUP_KEY(0)
// is the first popup of the bar, "&File", and BRISEL_POPUP_KEY(0, 1) is "Import employees" inside
// it. The second number cannot be counted off from the rows here: "&Reader" lists five commands
// before its popup with the key (2, 7). If a menu's layout changes, its popup keys have to change
// with it.
constexpr BriselText P(unsigned menu, unsigned key, const char* text) {
    return {BriselPopupText, menu, key, text};
}

// New rows must go before the closing null row, since nothing after it would be reached. The texts
// keep a few conventions that an edit must respect. An ampersand marks the access key that follows
// it, and a tab in a menu text separates the shortcut, as in "&Download\tCtrl+D". Conversions such
// as %s and %d stand for arguments in order: string 154 needs two integers, so 2 and 1 show as
// version 2.1. String 32827 is a date and time pattern instead, where %d is the day.
const BriselText texts[] = {
    // String table: messages
    S(101, "OK"),
    S(105, "COM 1"),
    S(130, "Without the password you will only be allowed to download records and make "
           "reports."),
    S(131, "Log"),
    S(132, "Records"),
    S(142, "%s's buffer is not empty."),
    S(146, "Please define the meanings of the basic terms in the program.\n\n You can change "
           "them later by choosing File->Terms option from the main menu."),
    S(147, "\nThe definitions of basic terms used in the program."),
    S(151, "%s is not in the database."),
    S(152, "Manage %s"),
    S(153, "Name:\t%s %s"),
    S(154, "The current database version is %d.%d. It is necessarry to upgrade database to "
           "version 2.3."),
    S(165, "iButton"),
    S(166, "RF card"),
    S(167, "Magnetic card"),
    S(172, "Database error:\n\n%s"),
    S(191, "Checking %s's buffer, please wait..."),
    S(192, "Please touch device with iButton."),
    S(203, "No answer after command"),
    S(204, "No ACK after command"),
    S(221, "Reset %s"),
    S(222, "In order for the changes to take effect, you must restart the application."),
    S(224, "Unsupported device"),
    S(32778, "%s is busy or not connected."),
    S(32779, "Error"),
    S(32804, "OK"),
    S(32805, "Read error"),
    S(32806, "Write error"),
    S(32807, "CRC Error"),
    S(32809, "Aborted."),
    S(32810, "Are you sure you want to synchronize your %s's clock\nwith your system's time?"),
    S(32811, "Time not set. Try again."),
    S(32813, "Are you sure you want to pack your %s's data?"),
    S(32814, "Are you sure you want to reset the %s?"),
    S(32815, "Are you sure you want to delete all records\nfrom the database?"),
    S(32820, "iButton"),
    S(32822, "Date and time"),
    S(32824, "Totalling count"),
    S(32827, "%d.%m.%Y %H:%M:%S"),
    S(32839, "%d records imported."),
    S(32840, "Can't close program while processing records."),
    S(32841, "Records file contains no records."),

    // String table: command prompts, then the tooltip after the line feed
    S(32863, "Define the basic terms used in the program\nTerms"),
    S(32858, "Import employees from a text file\nImport employees"),
    S(32859, "Import employees from a database\nImport employees"),
    S(32861, "Import units from a text file\nImport units"),
    S(32862, "Import units from a database\nImport units"),
    S(32794, "Show the records file\nView records"),
    S(32795, "Insert records from text file into database\nImport records"),
    S(32843, "Show the action log\nLog"),
    S(32842, "Change the application password\nChange password"),
    S(32803, "Set how many registrations the list keeps\nSettings"),
    S(32784, "Clear the list of registrations\nClear"),
    S(32864, "Choose the language of the program\nLanguage"),
    S(32785, "Set up the serial port\nSerial port"),
    S(32776, "Show the reader's status\nStatus"),
    S(32775, "Set the reader's clock to the system time\nSet time"),
    S(32781, "Download the registrations from the reader\nDownload"),
    S(32782, "Stop the download\nStop"),
    S(32796, "Reset the reader\nReset"),
    S(32787, "Empty the reader's memory\nPack"),
    S(32790, "Manage readers\nReaders"),
    S(32788, "Manage categories\nCategories"),
    S(32789, "Manage units\nUnits"),
    S(32792, "Create a report of the registrations\nCreate report"),
    S(32872, "List the stored registrations\nRegistrations"),
    S(32857, "ZentraReports terminals\nTerminals"),
    S(32855, "Set up the ZentraReports actions\nActions"),
    S(32856, "Export the registrations to ZentraReports\nExport"),
    S(32851, "Backup current database\nBackup"),
    S(32852, "Restore database from a backup\nRestore"),
    S(32791, "Delete records from database\nDelete records"),
    S(32844, "Reload the file\nRefresh"),
    S(32845, "Hide the window\nClose"),
    S(32846, "Open another log file\nOpen"),
    S(32847, "Open another records file\nOpen"),
    S(32848, "Hide the window\nClose"),
    S(32849, "Reload the file\nRefresh"),
    S(57664, "Show the program's version\nAbout"),
    S(57665, "Quit the program\nExit"),
    S(59392, "Show or hide the toolbar\nToolbar"),
    S(59393, "Show or hide the status bar\nStatus bar"),

    // Dialog 100: About box
    D(100, 0, "About Brisel"),
    L(100, 1000, "Version:"),
    L(100, 1068, "Database:"),
    D(100, 1, "OK"),

    // Dialog 134: reader status
    D(134, 0, "Status"),
    L(134, 1002, "Date:"),
    L(134, 1003, "Time:"),
    L(134, 1006, "Records:"),
    L(134, 1007, "Totalling count:"),
    L(134, 1008, "Version:"),
    L(134, 1009, "Serial number:"),
    D(134, 1, "OK"),

    // Dialog 136: serial port
    D(136, 0, "Serial port"),
    L(136, 1011, "&Port:"),
    L(136, 1012, "&Baud rate:"),
    L(136, 1075, "&Data bits:"),
    L(136, 1077, "P&arity:"),
    L(136, 1076, "&Stop bits:"),
    D(136, 1, "OK"),
    D(136, 2, "Cancel"),

    // Dialog 148: view settings
    D(148, 0, "View settings"),
    L(148, 1034, "&Max items to display:"),
    D(148, 1, "OK"),
    D(148, 2, "Cancel"),

    // Dialogs 172, 173, 174: application password
    D(172, 0, "New Password"),
    L(172, 1039, "&Password"),
    L(172, 1040, "&Confirm"),
    D(172, 1, "OK"),
    D(172, 2, "Cancel"),
    D(173, 0, "Change Password"),
    L(173, 1041, "&Old Password"),
    L(173, 1042, "&New Password"),
    L(173, 1040, "&Confirm"),
    D(173, 1, "OK"),
    D(173, 2, "Cancel"),
    D(174, 0, "Password"),
    L(174, 1039, "&Password"),
    D(174, 1, "OK"),
    D(174, 2, "Cancel"),

    // Dialog 211: reading a medium
    D(211, 0, "Reading iButton"),
    D(211, 1086, "Please touch device with iButton."),
    D(211, 2, "Cancel"),

    // Dialog 227: language selection
    D(227, 0, "Language selection"),
    L(227, 1457, "Select language"),
    D(227, 1, "OK"),
    D(227, 2, "Cancel"),

    // Menu 128: main menu
    P(128, BRISEL_TOP_POPUP_KEY(0), "&File"),
    M(128, 32863, "&Terms..."),
    P(128, BRISEL_POPUP_KEY(0, 1), "Import employees"),
    M(128, 32858, "From text file..."),
    M(128, 32859, "From database..."),
    P(128, BRISEL_POPUP_KEY(0, 2), "Import units"),
    M(128, 32861, "From text file..."),
    M(128, 32862, "From database..."),
    P(128, BRISEL_POPUP_KEY(0, 3), "Records"),
    M(128, 32794, "&View records"),
    M(128, 32795, "&Import into database"),
    M(128, 32843, "Log"),
    M(128, 32842, "Change Password..."),
    M(128, 57665, "E&xit"),
    P(128, BRISEL_TOP_POPUP_KEY(1), "&View"),
    M(128, 32803, "Settings..."),
    M(128, 59392, "&Toolbar"),
    M(128, 59393, "&Status Bar"),
    M(128, 32784, "&Clear"),
    M(128, 32864, "Language..."),
    P(128, BRISEL_TOP_POPUP_KEY(2), "&Reader"),
    M(128, 32785, "S&erial port..."),
    M(128, 32776, "&Status...\tCtrl+S"),
    M(128, 32775, "Set &time...\tCtrl+T"),
    M(128, 32781, "&Download\tCtrl+D"),
    M(128, 32782, "Stop"),
    P(128, BRISEL_POPUP_KEY(2, 7), "Miscellaneous"),
    M(128, 32796, "&Reset"),
    M(128, 32787, "&Pack"),
    P(128, BRISEL_TOP_POPUP_KEY(3), "&Database"),
    M(128, 32790, "&Readers..."),
    M(128, 32788, "&Categories..."),
    M(128, 32789, "&Units..."),
    M(128, 32792, "Create &report..."),
    M(128, 32872, "Registrations"),
    P(128, BRISEL_POPUP_KEY(3, 7), "ZentraReports"),
    M(128, 32857, "&Terminals..."),
    M(128, 32855, "&Actions.."),
    M(128, 32856, "&Download..."),
    P(128, BRISEL_POPUP_KEY(3, 8), "Miscellaneous"),
    M(128, 32851, "&Backup..."),
    M(128, 32852, "Restore..."),
    M(128, 32791, "&Delete records..."),
    P(128, BRISEL_TOP_POPUP_KEY(4), "&Help"),
    M(128, 57664, "&About Brisel..."),

    // Menu 160: drop-down of the toolbar's Status button
    P(160, BRISEL_TOP_POPUP_KEY(0), "&Terminal"),
    M(160, 32785, "S&erial port..."),
    M(160, 32776, "&Status...\tCtrl+S"),
    M(160, 32775, "Set &time...\tCtrl+T"),
    M(160, 32781, "&Download\tCtrl+D"),
    M(160, 32782, "Stop"),
    M(160, 32796, "&Reset"),
    M(160, 32787, "&Pack"),

    // Menu 179: log window
    P(179, BRISEL_TOP_POPUP_KEY(0), "&Log"),
    M(179, 32846, "&Open..."),
    M(179, 32844, "&Refresh"),
    M(179, 32845, "&Close"),

    // Menu 181: records window
    P(181, BRISEL_TOP_POPUP_KEY(0), "&Records"),
    M(181, 32847, "&Open..."),
    M(181, 32849, "&Refresh"),
    M(181, 32848, "&Close"),

    {0, 0, 0, nullptr},
};

} // namespace

// No length goes with the pointer, so the caller depends on the null row to stop. The array lives
// as long as the program, and the caller has nothing to free.
const BriselText* BuiltInTexts() {
    return texts;
}
