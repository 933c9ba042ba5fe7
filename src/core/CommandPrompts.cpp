#include "core/CommandPrompts.h"

#include "resources/Texts.h"

namespace {

constexpr qsizetype MaxToolTipLength = 79;

} // namespace

QString CommandPrompt(unsigned commandId, const Terms& terms) {
    switch (commandId) {
    case 32788:
        return FormatString(152, terms.categories);
    case 32789:
        return FormatString(152, terms.units);
    case 32790:
        return FormatString(152, terms.readers);
    case 32796:
        return FormatString(221, terms.reader.toLower());
    case 32857:
        return FormatText(QStringLiteral("ZentraReports %s"), {terms.readers});
    default:
        break;
    }
    const QString text = LoadString(commandId);
    return text.left(text.indexOf(u'\n'));
}

QString CommandToolTip(unsigned commandId, const Terms& terms) {
    QString text;
    switch (commandId) {
    case 32788:
        text = terms.categories;
        break;
    case 32789:
        text = terms.units;
        break;
    case 32790:
        text = terms.readers;
        break;
    default:
        text = LoadString(commandId);
        text = text.sliced(text.indexOf(u'\n') + 1);
        break;
    }
    return text.left(MaxToolTipLength);
}
