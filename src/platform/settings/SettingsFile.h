#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;

// One program's settings file, ConfigFolder() + "/<program>.ini", with sections of named values.
// Section and value names are case-insensitive: a name matches a stored one in any letter case,
// and a write keeps the spelling already stored. Writes are kept until Sync or destruction; the
// file and its folder are created only when something is written, with modes 0600 and 0700.
class SettingsFile {
public:
    explicit SettingsFile(const QString& programName = QStringLiteral("Brisel"));
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QString Path() const { return m_path; }

    // Nothing when the value is missing or not of that kind.
    std::optional<int> ReadInt(const QString& section, const QString& name) const;
    std::optional<QString> ReadString(const QString& section, const QString& name) const;
    std::optional<QByteArray> ReadBinary(const QString& section, const QString& name) const;

    void WriteInt(const QString& section, const QString& name, int value);
    void WriteString(const QString& section, const QString& name, const QString& value);
    void WriteBinary(const QString& section, const QString& name, const QByteArray& value);

    // Writes what is pending. False when the file could not be written.
    bool Sync();

private:
    std::optional<QVariant> Read(const QString& section, const QString& name) const;
    void Write(const QString& section, const QString& name, const QVariant& value);
    QString StoredKey(const QString& section, const QString& name) const;

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    bool m_pending = false;
};
