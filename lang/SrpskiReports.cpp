// Serbian (Latin script) texts of the reports.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// These rows carry the same kinds and numbers as the English table of ReportsTexts, and only the
// wording differs. The English "All" appears four times in dialog 147, but here it is "Svi" for
// 1024 and 1047 and "Sve" for 1026 and 1028, so the rows cannot share one text. A translation must
// also keep the conversions in their order: 33203 has the file's %s first and the reason's %s
// second.
const BriselText texts[] = {
    // String table
    S(136, "Vreme"),
    S(138, "Razlika"),
    S(145, "RB"),
    S(190, "Vreme i "),
    S(193, "Brisel izveštaj"),
    S(194, "Odlazak"),
    S(195, "Dolazak"),
    S(197, "Pretražujem bazu podataka. Sačekajte..."),
    S(198, "Pravim XML. Sačekajte..."),
    S(199, "Pravim izveštaj. Sačekajte..."),
    S(32830, "%d.%m.%Y."),
    S(33200, "Izveštaj nije mogao da se napravi."),
    S(33201, "Izveštaj nije mogao da se napravi.\n\n%s"),
    S(33202, "Veb stranica (*.htm *.html *.HTM *.HTML)"),
    S(33203, "Datoteka %s nije mogla da se upiše:\n%s"),
    S(33204, "Preuzeto"),
    S(33205, "Registracije"),

    // Dialog 147: create report
    D(147, 0, "Napravi izveštaj"),
    D(147, 1200, "Zapisi"),
    D(147, 1024, "Svi"),
    L(147, 1022, "&Od"),
    L(147, 1023, "&Do"),
    D(147, 1026, "Sve"),
    D(147, 1028, "Sve"),
    D(147, 1047, "Svi"),
    D(147, 1030, "&Grupiši po:"),
    D(147, 1201, "Naslov"),
    D(147, 1, "OK"),
    D(147, 2, "Otkaži"),

    // Menu 193: the report window
    P(193, BRISEL_TOP_POPUP_KEY(0), "&Datoteka"),
    M(193, 32854, "Sačuvaj kao..."),
    M(193, 57605, "Podešavanje stranice..."),
    M(193, 57606, "Podešavanje štampača..."),
    M(193, 57609, "Pregled pre štampe"),
    M(193, 57607, "Štampaj"),
    M(193, 32853, "Zatvori"),
};

} // namespace

// The span carries its own length, so this table needs no closing null row. The array has static
// storage, which keeps the span valid after the call.
std::span<const BriselText> SrpskiReportsTexts() {
    return texts;
}
