/*
 * Hides the passwords of a connection string and puts them back after an edit. Both directions go
 * through ReplaceSecrets, which takes the position of each value from the parsed string and
 * changes only those ranges in a copy, so everything else keeps its spelling and order.
 */
#include "platform/odbc/MaskConnectionString.h"

#include "platform/odbc/CConnectionString.h"

#include <functional>

namespace {

const QString Mask = QStringLiteral("********");

bool IsSecret(const QString& key) {
    return key.compare("PWD", Qt::CaseInsensitive) == 0 ||
           key.compare("PASSWORD", Qt::CaseInsensitive) == 0;
}

// The text with the value of each password attribute, braces included, replaced by what
// `replacement` gives for it.
QString
ReplaceSecrets(const QString& text,
               const std::function<QString(const CConnectionString::Attribute&)>& replacement) {
    const CConnectionString parsed(text);
    QString result = text;
    const auto& attributes = parsed.Attributes();
    // From the end, so that the earlier positions stay valid.
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
        if (IsSecret(it->key))
            result.replace(it->from, it->to - it->from, replacement(*it));
    }
    return result;
}

QString ValueAsWritten(const QString& text, const CConnectionString::Attribute& attribute) {
    return text.mid(attribute.from, attribute.to - attribute.from);
}

} // namespace

QString MaskConnectionString(const QString& connectionString) {
    return ReplaceSecrets(connectionString, [&](const CConnectionString::Attribute& attribute) {
        // An empty password stays as written, so the shown text does not suggest that one is set.
        return attribute.value.isEmpty() ? ValueAsWritten(connectionString, attribute) : Mask;
    });
}

QString UnmaskConnectionString(const QString& edited, const QString& original) {
    const CConnectionString secrets(original);
    return ReplaceSecrets(edited, [&](const CConnectionString::Attribute& attribute) {
        // Only a value equal to the mask is looked up. With the original "UID=a;PWD=x", the edited
        // "UID=b;PWD=********" becomes "UID=b;PWD=x". A mask whose key the original lacks stays as
        // typed.
        if (attribute.value == Mask) {
            for (const CConnectionString::Attribute& secret : secrets.Attributes()) {
                if (secret.key.compare(attribute.key, Qt::CaseInsensitive) == 0)
                    return ValueAsWritten(original, secret);
            }
        }
        return ValueAsWritten(edited, attribute);
    });
}
