/*
 * Supplies the English wording for reports: progress and error messages, the dialog that creates a
 * report and the menu of its window. ReportsTexts returns the table as a span, to be joined with
 * the other parts.
 */
#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// The Serbian table repeats these numbers row by row, so a row added or removed here needs the
// same change there. The four "All" rows of dialog 147 must stay separate, because other languages
// may need different forms.
const BriselText texts[] = {
    // String table
    S(136, "Time"),
    S(138, "Difference"),
    S(145, "SN"),
    S(190, "Time and "),
    S(193, "Brisel Report"),
    S(194, "Departure"),
    S(195, "Arrival"),
    S(197, "Querying database. Please wait..."),
    S(198, "Making XML. Please wait..."),
    S(199, "Making report. Please wait..."),
    S(32830, "%d.%m.%Y."),
    S(33200, "The report could not be made."),
    S(33201, "The report could not be made.\n\n%s"),
    S(33202, "Web page (*.htm *.html *.HTM *.HTML)"),
    S(33203, "The file %s could not be written:\n%s"),
    S(33204, "Downloaded"),
    S(33205, "Registrations"),

    // Dialog 147: create report
    D(147, 0, "Create report"),
    D(147, 1200, "Records"),
    D(147, 1024, "All"),
    L(147, 1022, "&From"),
    L(147, 1023, "&To"),
    D(147, 1026, "All"),
    D(147, 1028, "All"),
    D(147, 1047, "All"),
    D(147, 1030, "&Group by:"),
    D(147, 1201, "Title"),
    D(147, 1, "OK"),
    D(147, 2, "Cancel"),

    // Menu 193: the report window
    P(193, BRISEL_TOP_POPUP_KEY(0), "&File"),
    M(193, 32854, "Save as..."),
    M(193, 57605, "Page setup..."),
    M(193, 57606, "Print setup..."),
    M(193, 57609, "Print preview"),
    M(193, 57607, "Print"),
    M(193, 32853, "Close"),
};

} // namespace

// The span has no closing null row, so its length is the only sign of where the part ends.
std::span<const BriselText> ReportsTexts() {
    return texts;
}
