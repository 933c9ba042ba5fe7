/*
 * Hands the field and the medium's family code to the shared completion rule and keeps only an
 * accepted result.
 */
#include "import/ImportMediaId.h"

#include "common/MediaIdEntry.h"

std::optional<QString> ImportMediaId(const QString& field, MediaType type) {
    const MediaIdEntry entry =
        MediaIdEntry::Complete(field, MediaIdEntry::Source::Import, FamilyCodeOf(type));
    if (entry.outcome != MediaIdEntry::Outcome::Accepted)
        return std::nullopt;
    return entry.mediaId;
}
