/*
 * Supplies the English wording for maintaining categories, units and readers, including the
 * questions and errors shown while editing them. RegistersTexts gives the private table to
 * BuiltInTexts, which puts it last, just before the closing null row.
 */
#include "resources/EnglishTextParts.h"

#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// Numbers overlap between kinds: string 143 is "New %s", while dialog 143 is titled "Categories".
// The two similar dialogs are not numbered alike throughout either, as the label "iButtons"
// belongs to control 1080 in 143 and to 1018 in 144.
const BriselText texts[] = {
    // String table: the registers
    S(134, "You didn't filled all the fields."),
    S(135, "ID already exists."),
    S(143, "New %s"),
    S(144, "Edit %s"),
    S(220, "iButton is already in usage."),
    S(32817, "Are you sure you want to remove \"%s\"\nfrom the database?"),
    S(32818, "Name"),
    S(32819, "Serial number"),
    S(33100, "Nothing was changed: \"%s\" is no longer in the database."),

    // Dialogs 143 and 144: categories and units
    D(143, 0, "Categories"),
    D(143, 1016, "&Add"),
    D(143, 1095, "Edit"),
    D(143, 1017, "&Remove"),
    L(143, 1014, "i&Button:"),
    D(143, 1081, "Read"),
    L(143, 1051, "&Valid from:"),
    D(143, 1050, "Add"),
    D(143, 1049, "Remove"),
    L(143, 1080, "iButtons"),
    D(143, 1, "OK"),
    D(143, 2, "Cancel"),
    D(144, 0, "Units"),
    D(144, 1016, "&Add"),
    D(144, 1095, "Edit"),
    D(144, 1017, "&Remove"),
    L(144, 1014, "i&Button:"),
    D(144, 1081, "Read"),
    L(144, 1051, "&Valid from:"),
    D(144, 1050, "Add"),
    D(144, 1049, "Remove"),
    L(144, 1018, "iButtons"),
    D(144, 1, "OK"),
    D(144, 2, "Cancel"),

    // Dialog 145: readers
    D(145, 0, "Readers"),
    L(145, 1019, "&Serial number:"),
    D(145, 1020, "R&efresh"),
    L(145, 1013, "&Name:"),
    D(145, 1016, "&Add"),
    D(145, 1017, "&Remove"),
    D(145, 1, "OK"),
    D(145, 2, "Cancel"),

    // Dialog 213: a holder's ID and name
    D(213, 0, "Dialog"),
    L(213, 1020, "I&D"),
    L(213, 1013, "&Name:"),
    D(213, 1, "OK"),
    D(213, 2, "Cancel"),
};

} // namespace

// The array has static storage, so the span may be kept after the call.
std::span<const BriselText> RegistersTexts() {
    return texts;
}
