#include "ui/import/ImportWizardKind.h"

namespace {

constexpr ImportWizardKind Kinds[] = {
    {ImportSource::Text, ImportTarget::Categories, 155, 154, 153, 107, true},
    {ImportSource::Text, ImportTarget::Units, 201, 202, 203, 204, true},
    {ImportSource::Database, ImportTarget::Categories, 199, 158, 157, 156, true},
    {ImportSource::Database, ImportTarget::Units, 205, 206, 207, 208, false},
};

} // namespace

const ImportWizardKind& WizardKindOf(ImportSource source, ImportTarget target) {
    for (const ImportWizardKind& kind : Kinds)
        if (kind.source == source && kind.target == target)
            return kind;
    return Kinds[0];
}
