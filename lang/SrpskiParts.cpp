// Serbian (Latin script) language library of Brisel.

#include "lang/SrpskiParts.h"

#include "resources/TextEntries.h"

BRISEL_EXPORT const char* GetLanguageNameForBrisel() {
    return "Srpski";
}

// Joined on the first call and kept in a static, so later calls return the same pointer, valid
// while the library is loaded.
BRISEL_EXPORT const BriselText* GetTextTableForBrisel() {
    static const auto table =
        TextEntries::JoinParts({SrpskiMainTexts(), SrpskiImportTexts(), SrpskiImportDbTexts(),
                                SrpskiExportTexts(), SrpskiReportsTexts(), SrpskiRegistersTexts()});
    return table.data();
}
