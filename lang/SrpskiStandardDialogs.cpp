// Serbian texts of the message boxes' buttons and the file dialogs' labels.

#include "lang/SrpskiParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

const BriselText texts[] = {
    S(34000, "&Da"),
    S(34001, "&Ne"),
    S(34002, "OK"),
    S(34003, "Otkaži"),
    S(34010, "Traži u:"),
    S(34011, "&Ime datoteke:"),
    S(34012, "Vrsta datoteka:"),
    S(34013, "&Otvori"),
    S(34014, "&Sačuvaj"),
};

} // namespace

std::span<const BriselText> SrpskiStandardDialogTexts() {
    return texts;
}
