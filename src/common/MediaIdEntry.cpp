#include "common/MediaIdEntry.h"

#include "common/MediaId.h"

MediaIdEntry MediaIdEntry::Complete(const QString& typed) {
    const QString text = typed.toUpper();
    if ((text.size() != 8 && text.size() != 16) || !IsHexDigits(text))
        return {};
    if (text.size() == 8)
        return {Outcome::Accepted, *CompleteMediaIdCrc(WidenShortMediaId(text, FamilyCodeIButton))};
    if (!CheckMediaId(text))
        return {Outcome::CrcError, {}};
    return {Outcome::Accepted, text};
}
