#include "import/ImportMediaId.h"

std::optional<QString> ImportMediaId(const QString& field, MediaType type) {
    // Character by character, so the length stays that of the field.
    QString text = field;
    for (QChar& c : text)
        c = c.toUpper();
    switch (text.size()) {
    case 16:
        return CheckMediaId(text) ? std::optional<QString>(text) : std::nullopt;
    case 14:
        return CompleteMediaIdCrc(text);
    case 8:
        return CompleteMediaIdCrc(WidenShortMediaId(text, FamilyCodeOf(type)));
    default:
        return std::nullopt;
    }
}
