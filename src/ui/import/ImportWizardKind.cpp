/*
 * Holds a fixed table with one row per import wizard and looks a row up by its source and target.
 * The returned reference points into that table, so callers may keep it for the whole run.
 */
#include "ui/import/ImportWizardKind.h"

#include "import/ImportTexts.h"

namespace {

using namespace ImportTexts::Pages;

constexpr ImportWizardKind Kinds[] = {
    {ImportSource::Text, ImportTarget::Categories, TextCategoriesWelcome, TextCategoriesFile,
     TextCategoriesColumns, TextCategoriesOverview, true},
    {ImportSource::Text, ImportTarget::Units, TextUnitsWelcome, TextUnitsFile, TextUnitsColumns,
     TextUnitsOverview, true},
    {ImportSource::Database, ImportTarget::Categories, DbCategoriesWelcome, DbCategoriesSource,
     DbCategoriesColumns, DbCategoriesOverview, true},
    {ImportSource::Database, ImportTarget::Units, DbUnitsWelcome, DbUnitsSource, DbUnitsColumns,
     DbUnitsOverview, false},
};

} // namespace

const ImportWizardKind& WizardKindOf(ImportSource source, ImportTarget target) {
    for (const ImportWizardKind& kind : Kinds)
        if (kind.source == source && kind.target == target)
            return kind;
    // A pair without a row gets the first one, text into categories.
    return Kinds[0];
}
