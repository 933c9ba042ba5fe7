/*
 * Supplies the English wording for the import wizards: shared messages, welcome and overview
 * pages, and the file and column pages of the text wizards. ImportTexts passes the table on as a
 * span, and BuiltInTexts places it after the main texts and before those for database sources.
 * Most pages occur in pairs with the same wording, so a change to one usually has to be repeated
 * under the other dialog number. Control numbers mean something only within their dialog: 1088 is
 * labelled "File:" in dialog 107 but "N&ame" in 153.
 */
#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// The welcome and overview pages of the four wizards, then the pages of the text wizards.
// 1300 to 1302 are the fixed lines of the pages, which have no control ids of their own.
const BriselText texts[] = {
    // String table
    S(139, "Last Name"),
    S(141, "MediaID"),
    S(148, "Welcome to %s import wizard"),
    S(149, "This wizard will let you choose database, table and columns containing names and "
           "media IDs of %s you wish to import into Brisel's database."),
    S(150, "This wizard will let you choose a comma separated text file containing names and "
           "media IDs of %s you wish to import into Brisel's database."),
    S(157, "Column"),
    S(158, "Incomplete selection. Please fill in all fields."),
    S(160, "No file specified."),
    S(161, "Select file"),
    S(162, "Choose text file containing comma separated values"),
    S(163, "Select columns"),
    S(164, "Assign text field values to desired attributes."),
    S(168, "File"),
    S(169, "Database"),
    S(170, "Total found: %d\nImported: %d"),
    S(181, "Source"),
    S(182, "Destination"),
    S(202, "ID"),
    S(212, "%s import wizard"),

    // Dialogs 155, 201, 199, 205: welcome pages
    D(155, 1300, "To continue click Next."),
    D(201, 1300, "To continue click Next."),
    D(199, 1300, "To continue click Next."),
    D(205, 1300, "To continue click Next."),

    // Dialogs 107, 204: overview pages of the text wizards
    D(107, 1086, "Overview"),
    L(107, 1088, "File:"),
    L(107, 1059, "Columns:"),
    L(107, 1060, "Media type:"),
    D(107, 1301, "If you wish to proceed using these settings, click Finish."),
    D(107, 1302, "If you wish to change settings, click Back."),
    D(204, 1086, "Overview"),
    L(204, 1088, "File:"),
    L(204, 1059, "Columns:"),
    L(204, 1060, "Media type:"),
    D(204, 1301, "If you wish to proceed using these settings, click Finish."),
    D(204, 1302, "If you wish to change settings, click Back."),

    // Dialogs 156, 208: overview pages of the database wizards
    D(156, 1084, "Overview"),
    L(156, 1089, "Database:"),
    L(156, 1082, "Table:"),
    L(156, 1080, "Columns:"),
    L(156, 1081, "Media type:"),
    D(156, 1301, "If you wish to proceed using these settings, click Finish."),
    D(156, 1302, "If you wish to change settings, click Back."),
    D(208, 1084, "Overview"),
    L(208, 1089, "Database:"),
    L(208, 1082, "Table:"),
    L(208, 1080, "Columns:"),
    L(208, 1081, "Media type:"),
    D(208, 1301, "If you wish to proceed using these settings, click Finish."),
    D(208, 1302, "If you wish to change settings, click Back."),

    // Dialogs 154, 202: file pages
    L(154, 1051, "&File name"),
    D(154, 1052, "B&rowse"),
    L(202, 1051, "&File name"),
    D(202, 1052, "B&rowse"),

    // Dialogs 153, 203: text columns pages
    L(153, 1053, "First line preview"),
    L(153, 1058, "&ID"),
    L(153, 1088, "N&ame"),
    L(153, 1054, "&Media ID"),
    L(153, 1057, "Type"),
    D(153, 1057, "iB&utton"),
    D(153, 1049, "&RF card"),
    L(153, 1074, "MediaID valid from:"),
    L(203, 1053, "First line preview"),
    L(203, 1058, "&ID"),
    L(203, 1088, "N&ame"),
    L(203, 1054, "&Media ID"),
    L(203, 1057, "Type"),
    D(203, 1057, "iB&utton"),
    D(203, 1049, "&RF card"),
    L(203, 1074, "MediaID valid from:"),
};

} // namespace

// Whoever fills these texts must keep to the order of their conversions. String 170 takes the
// number found first and the number imported second, so 12 and 10 show as "Total found: 12" and
// "Imported: 10" on two lines. Exchanging the two lines of the text without exchanging the
// arguments would swap the figures, as FormatText assigns them by position.
std::span<const BriselText> ImportTexts() {
    return texts;
}
