#include "common/MediaIdEntry.h"

#include "common/MediaId.h"

#include <algorithm>

namespace {

bool IsHexText(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

MediaIdEntry MediaIdEntry::Complete(const QString& typed) {
    const QString text = typed.toUpper();
    if ((text.size() != 8 && text.size() != 16) || !IsHexText(text))
        return {};
    if (text.size() == 8)
        return {Outcome::Accepted, *CompleteMediaIdCrc(WidenShortMediaId(text, FamilyCodeIButton))};
    if (!CheckMediaId(text))
        return {Outcome::CrcError, {}};
    return {Outcome::Accepted, text};
}
