// Serbian texts of the export to ZentraReports.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

const BriselText texts[] = {
    // String table: messages
    S(133, "U bazi podataka nije pronađeno: %s.\nNajpre definišite: %s."),
    S(196, "Kod"),
    S(200, "Akcija"),
    S(201, "Preuzeto je %d zapisa."),
    S(33300, "%s\n\nNišta nije izvezeno u ZentraReports."),
    S(33301, "Registracija u %s na ZentraReports terminalu %d ima identifikator medija \"%s\", "
             "prekratak za izvoz."),

    // String table: command prompts, then the tooltip after the line feed
    S(32857, "Terminali\nTerminali"),
    S(32855, "ZentraReports akcije\nZentraReports akcije"),
    S(32856, "Preuzimanje u ZentraReports\nPreuzimanje u ZentraReports"),

    // Dialog 196: connection and period of the export
    D(196, 0, "ZentraReports preuzimanje"),
    L(196, 1057, "&Baza podataka"),
    D(196, 1058, "&Izaberi..."),
    L(196, 1061, "&Od"),
    L(196, 1052, "&Do"),
    D(196, 1, "U redu"),
    D(196, 2, "Otkaži"),
};

} // namespace

std::span<const BriselText> SrpskiExportTexts() {
    return texts;
}
