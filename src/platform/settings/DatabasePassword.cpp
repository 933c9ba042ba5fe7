/*
 * Reads one text from the caller's settings object; a stored empty text is returned unchanged.
 */
#include "platform/settings/DatabasePassword.h"

#include "platform/settings/SettingsFile.h"

QString ReadDatabasePassword(const SettingsFile& file) {
    return file.ReadString(QStringLiteral("Settings"), QStringLiteral("DbPassword"))
        .value_or(QStringLiteral("quillbox"));
}
