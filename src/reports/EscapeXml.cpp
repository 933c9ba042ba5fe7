/*
 * Rewrites the text in place in two passes: first the five markup characters become entities, then
 * each UTF-16 unit is checked against what XML allows.
 */
#include "reports/EscapeXml.h"

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Surrogates are refused here because one unit cannot tell whether it belongs to a pair; the
// caller looks at its neighbour.
bool AllowedAlone(char16_t c) {
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
}

} // namespace

void EscapeXml(QString& text) {
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'\'', QStringLiteral("&apos;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (AllowedAlone(c))
            continue;
        // D83D followed by DE00 is kept and both are stepped over; D83D at the end of the text is
        // replaced.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // a pair: a character beyond U+FFFF, which XML allows
        else
            text[i] = QChar(Replacement);
    }
}
