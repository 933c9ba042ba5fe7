/*
 * Turns the parser's finding of an unclosed brace into a message in the user's language.
 */
#include "core/ConnectionStringFault.h"

#include "core/CoreTexts.h"
#include "platform/odbc/CConnectionString.h"
#include "resources/Texts.h"

QString ConnectionStringFault(const QString& connectionString) {
    if (CConnectionString(connectionString).EndsInsideBraces())
        return LoadString(CoreTexts::UnclosedBrace);
    return {};
}
