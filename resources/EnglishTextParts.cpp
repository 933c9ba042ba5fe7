/*
 * Joins the English parts of the subsystems into one table that ends with a null row.
 */
#include "resources/EnglishTextParts.h"

#include "resources/TextEntries.h"
#include "resources/Texts.h"

const BriselText* BuiltInTexts() {
    // Being static, the table is built on the first call only, and the pointer returned below
    // stays valid for later use. A local vector would be gone on return.
    static const auto table =
        TextEntries::JoinParts({MainTexts(), ImportTexts(), ImportDbTexts(), ExportTexts(),
                                ReportsTexts(), RegistersTexts()});
    return table.data();
}
