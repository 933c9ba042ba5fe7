#pragma once

#include <QByteArray>
#include <QString>

// Direct reads and writes of Brisel's settings file, outside the settings store: the passwords
// an administrator sets in "Settings", the section "Columns", the window framework's own
// entries. Writes reach the file at once.

QString GetProfileString(const QString& section, const QString& key,
                         const QString& defaultValue = {});
int GetProfileInt(const QString& section, const QString& key, int defaultValue);
// Empty when nothing is stored.
QByteArray GetProfileBinary(const QString& section, const QString& key);

void WriteProfileString(const QString& section, const QString& key, const QString& value);
void WriteProfileInt(const QString& section, const QString& key, int value);
void WriteProfileBinary(const QString& section, const QString& key, const QByteArray& value);

// The database password an administrator may set as "DbPassword" in "Settings".
QString GetDatabasePassword();
