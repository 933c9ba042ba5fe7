/*
 * Wraps a QSettings INI file so that names match in any letter case and the file is private to its
 * user. Reads and writes both pass through StoredKey, which swaps the requested section and name
 * for the spelling already stored. A write goes to the QSettings object and sets m_pending; Sync
 * then prepares the folder, then the file, and only then lets QSettings save. The destructor also
 * calls Sync but drops the result, so a caller that must know whether saving worked calls Sync
 * itself.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/settings/ConfigFolder.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the first stored spelling that matches. An unmatched name comes back unchanged, so a
// read finds nothing and a write creates it as given.
QString MatchName(const QStringList& stored, const QString& name) {
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

// Created before the first write, so that the settings never sit in a more open file; the
// atomic save keeps the permissions of the file it replaces.
bool CreatePrivateFile(const QString& path) {
    // There is no O_TRUNC, so the content of an existing file survives; a symbolic link at the
    // path makes the open fail.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode given to open counts only when the file is created; this narrows one that already
    // existed.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

} // namespace

SettingsFile::SettingsFile(const QString& programName)
    : m_path(ConfigFolder() + QLatin1Char('/') + programName + QStringLiteral(".ini")),
      m_settings(std::make_unique<QSettings>(m_path, QSettings::IniFormat)) {}

SettingsFile::~SettingsFile() {
    Sync();
}

std::optional<int> SettingsFile::ReadInt(const QString& section, const QString& name) const {
    const auto value = Read(section, name);
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    // Blanks around the number are accepted, so " 42 " gives 42, while "4x" or a number beyond the
    // range of int gives nothing.
    const int number = value->toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<QString> SettingsFile::ReadString(const QString& section, const QString& name) const {
    const auto value = Read(section, name);
    if (!value)
        return std::nullopt;
    // The INI reader splits an unquoted hand-written value at its commas.
    if (value->typeId() == QMetaType::QStringList)
        return value->toStringList().join(QLatin1Char(','));
    // A byte array ends here and is refused, not converted to text.
    if (value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

std::optional<QByteArray> SettingsFile::ReadBinary(const QString& section,
                                                   const QString& name) const {
    const auto value = Read(section, name);
    if (!value || value->typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value->toByteArray();
}

void SettingsFile::WriteInt(const QString& section, const QString& name, int value) {
    // Stored as text because ReadInt accepts only strings: a value written but not yet saved reads
    // back just like one loaded from the file.
    Write(section, name, QString::number(value));
}

void SettingsFile::WriteString(const QString& section, const QString& name, const QString& value) {
    Write(section, name, value);
}

void SettingsFile::WriteBinary(const QString& section, const QString& name,
                               const QByteArray& value) {
    Write(section, name, value);
}

bool SettingsFile::Sync() {
    if (!m_pending)
        return true;
    m_pending = false;
    // The folder must come first, since the open in CreatePrivateFile does not create missing
    // folders.
    if (!EnsureConfigFolder() || !CreatePrivateFile(m_path))
        return false;
    m_settings->sync();
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    return m_settings->status() == QSettings::NoError;
}

std::optional<QVariant> SettingsFile::Read(const QString& section, const QString& name) const {
    const QVariant value = m_settings->value(StoredKey(section, name));
    if (!value.isValid())
        return std::nullopt;
    return value;
}

void SettingsFile::Write(const QString& section, const QString& name, const QVariant& value) {
    m_settings->setValue(StoredKey(section, name), value);
    m_pending = true;
}

// The section is matched first, because childKeys lists only the names of the group that is open.
// With "ports/com1" stored, a request for Ports and COM1 yields "ports/com1". The group is closed
// again before returning, since the result is a full path from the root.
QString SettingsFile::StoredKey(const QString& section, const QString& name) const {
    const QString group = MatchName(m_settings->childGroups(), section);
    m_settings->beginGroup(group);
    const QString key = MatchName(m_settings->childKeys(), name);
    m_settings->endGroup();
    return group + QLatin1Char('/') + key;
}
