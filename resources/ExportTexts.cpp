/*
 * Supplies the English wording for the export to ZentraReports: its messages, command prompts and
 * three dialogs. The table is private to the file and leaves it only through ExportTexts, whose
 * span BuiltInTexts joins with the other parts.
 */
#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// Conversions are filled from left to right, so their order and type are fixed by the caller.
// String 33303 with 1 and 99 reads "Please enter an integer between 1 and 99.", and 33301 needs a
// text, an integer and a text.
const BriselText texts[] = {
    // String table: messages
    S(133, "No %s found in the database.\nPlease define %s first."),
    S(196, "Code"),
    S(200, "Action"),
    S(201, "%d records downloaded."),
    S(33300, "%s\n\nNothing was exported to ZentraReports."),
    S(33301, "The registration at %s on ZentraReports terminal %d has the media ID \"%s\", too "
             "short to be exported."),
    S(33302, "Please enter an integer."),
    S(33303, "Please enter an integer between %d and %d."),
    S(33304, "ZentraReports %s"),

    // String table: command prompts, then the tooltip after the line feed
    S(32857, "Terminals\nTerminals"),
    S(32855, "ZentraReports actions\nZentraReports actions"),
    S(32856, "Download to ZentraReports\nDownload to ZentraReports"),

    // Dialog 196: connection and period of the export
    D(196, 0, "ZentraReports download"),
    L(196, 1057, "&Database"),
    D(196, 1058, "&Select..."),
    L(196, 1061, "&From"),
    L(196, 1052, "&To"),
    D(196, 1, "OK"),
    D(196, 2, "Cancel"),

    // Dialog 195: the action media
    D(195, 0, "ZentraReports settings"),
    L(195, 1014, "i&Button"),
    L(195, 1051, "&Valid from"),
    L(195, 1015, "Actio&n"),
    L(195, 1064, "&Code"),
    D(195, 1016, "&Add"),
    D(195, 1067, "&Remove"),
    D(195, 1, "OK"),
    D(195, 2, "Cancel"),

    // Dialog 198: the readers' terminal numbers
    D(198, 0, "ZentraReports terminals"),
    L(198, 1069, "&QT-71"),
    L(198, 1070, "I&D"),
    D(198, 1016, "Add"),
    D(198, 1017, "Remove"),
    D(198, 1, "OK"),
    D(198, 2, "Cancel"),
};

} // namespace

// There is no null row here because JoinParts adds a single one after the last part. One inside a
// part would end the joined table too early.
std::span<const BriselText> ExportTexts() {
    return texts;
}
