#include "reports/EscapeXml.h"

void EscapeXml(QString& text) {
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'\'', QStringLiteral("&apos;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
}
