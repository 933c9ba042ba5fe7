// Serbian texts of the registers.

#include "lang/SrpskiParts.h"

#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// Dialogs 143 and 144 look alike, but their list label is control 1080 in the first and 1018 in
// the second. Each has two "Dodaj" and two "Ukloni" buttons, of which only 1016 and 1017 carry an
// access key, so that a key press is not ambiguous. The %s in strings 32817 and 33100 stands
// inside escaped quotes, which belong to the text.
const BriselText texts[] = {
    S(134, "Niste popunili sva polja."),
    S(135, "ID već postoji."),
    S(143, "Novo: %s"),
    S(144, "Izmena: %s"),
    S(220, "iButton je već u upotrebi."),
    S(32817, "Da li ste sigurni da želite da uklonite \"%s\"\niz baze podataka?"),
    S(32818, "Naziv"),
    S(32819, "Serijski broj"),
    S(33100, "Ništa nije promenjeno: \"%s\" više nije u bazi podataka."),

    D(143, 0, "Kategorije"),
    D(143, 1016, "&Dodaj"),
    D(143, 1095, "Izmeni"),
    D(143, 1017, "&Ukloni"),
    L(143, 1014, "i&Button:"),
    D(143, 1081, "Očitaj"),
    L(143, 1051, "&Važi od:"),
    D(143, 1050, "Dodaj"),
    D(143, 1049, "Ukloni"),
    L(143, 1080, "iButton-i"),
    D(143, 1, "OK"),
    D(143, 2, "Otkaži"),
    D(144, 0, "Jedinke"),
    D(144, 1016, "&Dodaj"),
    D(144, 1095, "Izmeni"),
    D(144, 1017, "&Ukloni"),
    L(144, 1014, "i&Button:"),
    D(144, 1081, "Očitaj"),
    L(144, 1051, "&Važi od:"),
    D(144, 1050, "Dodaj"),
    D(144, 1049, "Ukloni"),
    L(144, 1018, "iButton-i"),
    D(144, 1, "OK"),
    D(144, 2, "Otkaži"),

    D(145, 0, "Čitači"),
    L(145, 1019, "&Serijski broj:"),
    D(145, 1020, "Os&veži"),
    L(145, 1013, "&Naziv:"),
    D(145, 1016, "&Dodaj"),
    D(145, 1017, "&Ukloni"),
    D(145, 1, "OK"),
    D(145, 2, "Otkaži"),

    D(213, 0, "Dijalog"),
    L(213, 1020, "I&D"),
    L(213, 1013, "&Naziv:"),
    D(213, 1, "OK"),
    D(213, 2, "Otkaži"),
};

} // namespace

// A view of the static array, not a copy; entries added above are included without further change.
std::span<const BriselText> SrpskiRegistersTexts() {
    return texts;
}
