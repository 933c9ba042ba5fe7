/*
 * Offers the settings file as free functions, each working on a SettingsFile made for that one
 * call, so nothing is cached here between calls.
 */
#include "core/Profile.h"

#include "platform/settings/DatabasePassword.h"
#include "platform/settings/SettingsFile.h"

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue) {
    // The default replaces only a missing value; an empty string that was read is passed on.
    return SettingsFile().ReadString(section, key).value_or(defaultValue);
}

int GetProfileInt(const QString& section, const QString& key, int defaultValue) {
    return SettingsFile().ReadInt(section, key).value_or(defaultValue);
}

QByteArray GetProfileBinary(const QString& section, const QString& key) {
    // A missing value and a stored empty one both come back as an empty array, so callers cannot
    // tell them apart.
    return SettingsFile().ReadBinary(section, key).value_or(QByteArray());
}

void WriteProfileString(const QString& section, const QString& key, const QString& value) {
    SettingsFile().WriteString(section, key, value);
}

void WriteProfileInt(const QString& section, const QString& key, int value) {
    SettingsFile().WriteInt(section, key, value);
}

void WriteProfileBinary(const QString& section, const QString& key, const QByteArray& value) {
    SettingsFile().WriteBinary(section, key, value);
}

QString GetDatabasePassword() {
    return ReadDatabasePassword(SettingsFile());
}
