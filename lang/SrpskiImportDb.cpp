// Serbian texts of the imports from database sources and the connection dialog.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// Each row pairs its numbers with a text: S takes one number, L and D a dialog and a control
// number. The numbers match the rows of the English table, so a row added or renumbered there
// needs the same change here. The kind of row is part of the key: L(157, 1078) is "Vrsta", while
// D(157, 1078) is "i&Button". A translation keeps the placeholders of its English text, as the one
// %s in 241, and the file patterns in 242. The letter after & comes from the Serbian word, so
// "Na&ziv" marks z where "N&ame" marks a.
const BriselText texts[] = {
    // String table
    S(171, "Nije moguće povezati se sa izvornom bazom podataka."),
    S(173, "Nema ničega za uvoz."),
    S(175, "Nije moguće povezati se sa bazom podataka."),
    S(176, "Izaberite izvornu bazu podataka"),
    S(177, "Izaberite bazu podataka iz koje želite da uvezete kategorije"),
    S(178, "Izaberite tabelu i kolone"),
    S(179, "Dodelite polja izvorne baze podataka željenim atributima."),
    S(180, "Baza podataka nije navedena."),
    S(189, "Uvoz kategorija"),
    S(211, "Izaberite bazu podataka iz koje želite da uvezete jedinke"),
    S(244, "Uvoz jedinki"),
    S(240, "Probna veza je uspela."),
    S(241, "Probna veza nije uspela.\n\n%s"),
    S(242, "Datoteke baza (*.db *.sqlite *.sqlite3 *.DB *.SQLITE *.SQLITE3)"),
    S(243, "Sve datoteke (*)"),
    S(245, "Niska za povezivanje nije potpuna: vrednost koja počinje sa \"{\" nema zatvarajuću "
           "\"}\"."),

    // Dialogs 158, 206: connection pages
    L(158, 1073, "&Baza podataka"),
    D(158, 1074, "&Izaberi..."),
    L(206, 1073, "&Baza podataka"),
    D(206, 1074, "&Izaberi..."),

    // Dialogs 157, 207: database columns pages (the units page hides type and valid-from)
    L(157, 1058, "&Tabela"),
    L(157, 1080, "&ID"),
    L(157, 1076, "Na&ziv"),
    L(157, 1075, "&Medij ID"),
    L(157, 1078, "Vrsta"),
    D(157, 1078, "i&Button"),
    D(157, 1049, "&RF kartica"),
    L(157, 1074, "Medij važi od:"),
    L(207, 1058, "&Tabela"),
    L(207, 1080, "&ID"),
    L(207, 1077, "Na&ziv"),
    L(207, 1075, "&Medij ID"),
    L(207, 1078, "Vrsta"),
    D(207, 1078, "i&Button"),
    D(207, 1049, "&RF kartica"),
    L(207, 1074, "Medij važi od:"),

    // Dialog 240: connection properties
    D(240, 0, "Svojstva veze"),
    D(240, 1201, "Koristi &drajver:"),
    D(240, 1202, "Koristi &izvor podataka:"),
    L(240, 1205, "Da&toteka baze:"),
    D(240, 1206, "&Pregledaj..."),
    L(240, 1207, "&Server:"),
    L(240, 1208, "Po&rt:"),
    L(240, 1209, "&Baza:"),
    L(240, 1210, "&Korisničko ime:"),
    L(240, 1211, "&Lozinka:"),
    L(240, 1212, "Ostale &opcije:"),
    D(240, 1213, "Probaj &vezu"),
    D(240, 1, "OK"),
    D(240, 2, "Otkaži"),
};

} // namespace

// Gives other files their access to the table, which the unnamed namespace hides so that each
// language part can call its own array texts.
std::span<const BriselText> SrpskiImportDbTexts() {
    // The span takes its length from the array's type, so a new row needs no count changed. It
    // copies nothing and refers to static storage, not to a local.
    return texts;
}
