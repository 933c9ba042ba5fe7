#include "resources/EnglishTextParts.h"
#include "resources/TextEntries.h"

namespace {

using namespace TextEntries;

// The buttons of the message boxes and the labels of the file dialogs, which the toolkit
// would otherwise show in its own English.
const BriselText texts[] = {
    S(34000, "&Yes"),           S(34001, "&No"),      S(34002, "OK"),
    S(34003, "Cancel"),         S(34010, "Look in:"), S(34011, "File &name:"),
    S(34012, "Files of type:"), S(34013, "&Open"),    S(34014, "&Save"),
};

} // namespace

std::span<const BriselText> StandardDialogTexts() {
    return texts;
}
