/*
 * Supplies the status-bar prompt and the tooltip of a command. Commands that manage or name a term
 * are built from the terms passed in; the others come from the text table under the command's id,
 * as the prompt, a line feed and the tooltip.
 */
#include "core/CommandPrompts.h"

#include "core/CommandIds.h"
#include "core/CoreTexts.h"
#include "resources/Texts.h"

namespace {

constexpr qsizetype MaxToolTipLength = 79;

} // namespace

QString CommandPrompt(unsigned commandId, const Terms& terms) {
    switch (commandId) {
    case CommandId::Categories:
        return FormatString(CoreTexts::ManageHolders, terms.categories);
    case CommandId::Units:
        return FormatString(CoreTexts::ManageHolders, terms.units);
    case CommandId::Readers:
        return FormatString(CoreTexts::ManageHolders, terms.readers);
    case CommandId::Reset:
        return FormatString(CoreTexts::ResetReader, terms.reader.toLower());
    case CommandId::ZRTerminals:
        return FormatText(QStringLiteral("ZentraReports %s"), {terms.readers});
    default:
        break;
    }
    const QString text = LoadString(commandId);
    // Without a line feed indexOf gives -1, and left then returns the whole text.
    return text.left(text.indexOf(u'\n'));
}

QString CommandToolTip(unsigned commandId, const Terms& terms) {
    QString text;
    switch (commandId) {
    case CommandId::Categories:
        text = terms.categories;
        break;
    case CommandId::Units:
        text = terms.units;
        break;
    case CommandId::Readers:
        text = terms.readers;
        break;
    default:
        text = LoadString(commandId);
        // For "Open a file\nOpen" the line feed is at 11 and the tooltip starts at 12; without
        // one, -1 + 1 = 0 keeps the whole text.
        text = text.sliced(text.indexOf(u'\n') + 1);
        break;
    }
    return text.left(MaxToolTipLength);
}
