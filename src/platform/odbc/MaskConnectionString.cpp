#include "platform/odbc/MaskConnectionString.h"

#include "platform/odbc/CConnectionString.h"

QString MaskConnectionString(const QString& connectionString) {
    const CConnectionString parsed(connectionString);
    QString masked = connectionString;
    const auto& attributes = parsed.Attributes();
    // From the end, so that the earlier positions stay valid.
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
        const bool secret = it->key.compare("PWD", Qt::CaseInsensitive) == 0 ||
                            it->key.compare("PASSWORD", Qt::CaseInsensitive) == 0;
        if (secret && !it->value.isEmpty())
            masked.replace(it->from, it->to - it->from, "********");
    }
    return masked;
}
