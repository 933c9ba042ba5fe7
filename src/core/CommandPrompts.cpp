#include "core/CommandPrompts.h"

#include "core/Globals.h"
#include "resources/Texts.h"

namespace {

constexpr qsizetype MaxToolTipLength = 79;

} // namespace

QString CommandPrompt(unsigned commandId) {
    switch (commandId) {
    case 32788:
        return FormatString(152, TermCategories);
    case 32789:
        return FormatString(152, TermUnits);
    case 32790:
        return FormatString(152, TermReaders);
    case 32796:
        return FormatString(221, TermReader.toLower());
    case 32857:
        return FormatText(QStringLiteral("ZentraReports %s"), {TermReaders});
    default:
        break;
    }
    const QString text = LoadString(commandId);
    return text.left(text.indexOf(u'\n'));
}

QString CommandToolTip(unsigned commandId) {
    QString text;
    switch (commandId) {
    case 32788:
        text = TermCategories;
        break;
    case 32789:
        text = TermUnits;
        break;
    case 32790:
        text = TermReaders;
        break;
    default:
        text = LoadString(commandId);
        text = text.sliced(text.indexOf(u'\n') + 1);
        break;
    }
    return text.left(MaxToolTipLength);
}
