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
    S(33302, "Unesite ceo broj."),
    S(33303, "Unesite ceo broj između %d i %d."),
    S(33304, "ZentraReports %s"),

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
    D(196, 1, "OK"),
    D(196, 2, "Otkaži"),

    // Dialog 195: the action media
    D(195, 0, "ZentraReports podešavanja"),
    L(195, 1014, "i&Button"),
    L(195, 1051, "&Važi od"),
    L(195, 1015, "Akcij&a"),
    L(195, 1064, "&Kod"),
    D(195, 1016, "&Dodaj"),
    D(195, 1067, "&Ukloni"),
    D(195, 1, "OK"),
    D(195, 2, "Otkaži"),

    // Dialog 198: the readers' terminal numbers
    D(198, 0, "ZentraReports terminali"),
    L(198, 1069, "&QT-71"),
    L(198, 1070, "I&D"),
    D(198, 1016, "Dodaj"),
    D(198, 1017, "Ukloni"),
    D(198, 1, "OK"),
    D(198, 2, "Otkaži"),
};

} // namespace

std::span<const BriselText> SrpskiExportTexts() {
    return texts;
}
