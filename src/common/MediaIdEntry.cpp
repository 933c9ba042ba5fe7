#include "common/MediaIdEntry.h"

MediaIdEntry MediaIdEntry::Complete(const QString& typed, Source source, QLatin1String familyCode) {
    // Character by character, so that the length stays that of the text: in full upper case
    // one letter may become two digits.
    QString text = typed;
    for (QChar& c : text)
        c = c.toUpper();
    if (!IsHexDigits(text))
        return {};
    switch (text.size()) {
    case 8:
        return {Outcome::Accepted, *CompleteMediaIdCrc(WidenShortMediaId(text, familyCode))};
    case 14:
        if (source == Source::Import)
            return {Outcome::Accepted, *CompleteMediaIdCrc(text)};
        break;
    case 16:
        if (!CheckMediaId(text))
            return {Outcome::CrcError, {}};
        return {Outcome::Accepted, text};
    }
    return {};
}
