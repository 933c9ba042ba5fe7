// Serbian (Latin script) texts of the import wizards and runs.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// S entries are keyed by a string number, D and L entries by dialog and control number. A control
// number means something only within its dialog: 1088 is the file in dialog 107 but the name in
// 153. D and L are separate even for equal numbers, as 153, 1057 has "Vrsta" through L and
// "i&Button" through D. Twin pages such as 107 and 204 repeat their texts, so a change of wording
// has to be made in both. Placeholders must keep their kind and order: string 170 takes the number
// found first, then the number imported.
const BriselText texts[] = {
    // String table
    S(139, "Prezime"),
    S(141, "ID medija"),
    S(148, "Dobro došli u čarobnjak za uvoz: %s"),
    S(149, "Ovaj čarobnjak vam omogućava da izaberete bazu podataka, tabelu i kolone sa nazivima "
           "i ID-jevima medija (%s) koje želite da uvezete u bazu podataka programa Brisel."),
    S(150, "Ovaj čarobnjak vam omogućava da izaberete tekstualnu datoteku sa vrednostima "
           "razdvojenim zarezima, sa nazivima i ID-jevima medija (%s) koje želite da uvezete u "
           "bazu podataka programa Brisel."),
    S(157, "Kolona"),
    S(158, "Izbor nije potpun. Popunite sva polja."),
    S(160, "Datoteka nije navedena."),
    S(161, "Izbor datoteke"),
    S(162, "Izaberite tekstualnu datoteku sa vrednostima razdvojenim zarezima"),
    S(163, "Izbor kolona"),
    S(164, "Dodelite polja teksta željenim atributima."),
    S(168, "Datoteka"),
    S(169, "Baza podataka"),
    S(170, "Ukupno pronađeno: %d\nUvezeno: %d"),
    S(181, "Izvor"),
    S(182, "Odredište"),
    S(202, "ID"),
    S(212, "Čarobnjak za uvoz: %s"),

    // Dialogs 155, 201, 199, 205: welcome pages
    D(155, 1300, "Da biste nastavili, kliknite Dalje."),
    D(201, 1300, "Da biste nastavili, kliknite Dalje."),
    D(199, 1300, "Da biste nastavili, kliknite Dalje."),
    D(205, 1300, "Da biste nastavili, kliknite Dalje."),

    // Dialogs 107, 204: overview pages of the text wizards
    D(107, 1086, "Pregled"),
    L(107, 1088, "Datoteka:"),
    L(107, 1059, "Kolone:"),
    L(107, 1060, "Vrsta medija:"),
    D(107, 1301, "Ako želite da nastavite sa ovim podešavanjima, kliknite Završi."),
    D(107, 1302, "Ako želite da promenite podešavanja, kliknite Nazad."),
    D(204, 1086, "Pregled"),
    L(204, 1088, "Datoteka:"),
    L(204, 1059, "Kolone:"),
    L(204, 1060, "Vrsta medija:"),
    D(204, 1301, "Ako želite da nastavite sa ovim podešavanjima, kliknite Završi."),
    D(204, 1302, "Ako želite da promenite podešavanja, kliknite Nazad."),

    // Dialogs 156, 208: overview pages of the database wizards
    D(156, 1084, "Pregled"),
    L(156, 1089, "Baza podataka:"),
    L(156, 1082, "Tabela:"),
    L(156, 1080, "Kolone:"),
    L(156, 1081, "Vrsta medija:"),
    D(156, 1301, "Ako želite da nastavite sa ovim podešavanjima, kliknite Završi."),
    D(156, 1302, "Ako želite da promenite podešavanja, kliknite Nazad."),
    D(208, 1084, "Pregled"),
    L(208, 1089, "Baza podataka:"),
    L(208, 1082, "Tabela:"),
    L(208, 1080, "Kolone:"),
    L(208, 1081, "Vrsta medija:"),
    D(208, 1301, "Ako želite da nastavite sa ovim podešavanjima, kliknite Završi."),
    D(208, 1302, "Ako želite da promenite podešavanja, kliknite Nazad."),

    // Dialogs 154, 202: file pages
    L(154, 1051, "Na&ziv datoteke"),
    D(154, 1052, "&Pregledaj"),
    L(202, 1051, "Na&ziv datoteke"),
    D(202, 1052, "&Pregledaj"),

    // Dialogs 153, 203: text columns pages
    L(153, 1053, "Pregled prvog reda"),
    L(153, 1058, "&ID"),
    L(153, 1088, "Na&ziv"),
    L(153, 1054, "&Medij ID"),
    L(153, 1057, "Vrsta"),
    D(153, 1057, "i&Button"),
    D(153, 1049, "&RF kartica"),
    L(153, 1074, "Medij važi od:"),
    L(203, 1053, "Pregled prvog reda"),
    L(203, 1058, "&ID"),
    L(203, 1088, "Na&ziv"),
    L(203, 1054, "&Medij ID"),
    L(203, 1057, "Vrsta"),
    D(203, 1057, "i&Button"),
    D(203, 1049, "&RF kartica"),
    L(203, 1074, "Medij važi od:"),
};

} // namespace

// The span only points into the static array above and copies nothing. It stays valid while this
// library is loaded, and its length follows the array, so a new entry needs no count to be
// changed. JoinParts takes it together with the other subsystems' parts when the full table is
// first asked for.
std::span<const BriselText> SrpskiImportTexts() {
    return texts;
}
