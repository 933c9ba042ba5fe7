// Serbian texts of the imports from database sources and the connection dialog.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

const BriselText texts[] = {
    // String table
    S(240, "Probna veza je uspela."),
    S(241, "Probna veza nije uspela.\n\n%s"),
    S(242, "Datoteke baza (*.db *.sqlite *.sqlite3 *.DB *.SQLITE *.SQLITE3)"),
    S(243, "Sve datoteke (*)"),

    // Dialog 240: connection properties
    D(240, 0, "Svojstva veze"),
    D(240, 1201, "Koristi &drajver:"),
    D(240, 1202, "Koristi &izvor podataka:"),
    L(240, 1205, "&Datoteka baze:"),
    D(240, 1206, "&Pregledaj..."),
    L(240, 1207, "&Server:"),
    L(240, 1208, "P&ort:"),
    L(240, 1209, "&Baza:"),
    L(240, 1210, "&Korisničko ime:"),
    L(240, 1211, "&Lozinka:"),
    L(240, 1212, "Ostale &opcije:"),
    D(240, 1213, "&Probaj vezu"),
    D(240, 1, "OK"),
    D(240, 2, "Otkaži"),
};

} // namespace

std::span<const BriselText> SrpskiImportDbTexts() {
    return texts;
}
