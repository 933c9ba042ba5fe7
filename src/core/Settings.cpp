/*
 * Keeps settings in one map per value type and lets the file catch up later. The first read of a
 * key goes to the file, and what it finds, or the caller's default, is put in the map that answers
 * later reads. Setters change only the maps, apart from StoreString, and destroying the store runs
 * SaveAll, which copies the maps to the file. The two connection strings are held readable in
 * memory, opened on reading and protected again in SaveAll.
 */
#include "core/Settings.h"

#include "platform/settings/ProtectedString.h"

#include <memory>

namespace {

std::unique_ptr<Settings> theSettings;

} // namespace

Settings& Settings::Instance() {
    if (!theSettings)
        theSettings.reset(new Settings);
    return *theSettings;
}

void Settings::ReleaseInstance() {
    theSettings.reset();
}

Settings::Settings() : m_section(QStringLiteral("Settings")) {}

Settings::~Settings() {
    SaveAll();
}

int Settings::GetInt(const QString& key, int defaultValue) {
    if (const auto kept = m_ints.find(key); kept != m_ints.end())
        return kept->second;
    // Keeping the result also keeps a default: if the file has no entry and the first call gives
    // 5, a later call with default 9 still returns 5, and SaveAll writes 5.
    return SetInt(key, m_file.ReadInt(m_section, key).value_or(defaultValue));
}

QString Settings::GetString(const QString& key, const QString& defaultValue) {
    if (const auto kept = m_strings.find(key); kept != m_strings.end())
        return kept->second;
    auto stored = m_file.ReadString(m_section, key);
    // A protected value that cannot be opened any more counts as missing.
    if (stored && IsProtectedKey(key))
        stored = UnprotectString(*stored);
    return SetString(key, stored.value_or(defaultValue));
}

CDateTimeValue Settings::GetDateTime(const QString& key, const CDateTimeValue& defaultValue) {
    if (const auto kept = m_dateTimes.find(key); kept != m_dateTimes.end())
        return kept->second;
    std::optional<CDateTimeValue> stored;
    // Bytes that FromBytes can't turn into a value leave this empty, so the default applies just
    // as for a missing entry.
    if (const auto bytes = m_file.ReadBinary(m_section, key))
        stored = CDateTimeValue::FromBytes(*bytes);
    return SetDateTime(key, stored.value_or(defaultValue));
}

int Settings::SetInt(const QString& key, int value) {
    m_ints[key] = value;
    return value;
}

QString Settings::SetString(const QString& key, const QString& value) {
    m_strings[key] = value;
    return value;
}

void Settings::StoreString(const QString& key, const QString& value) {
    SetString(key, value);
    m_file.WriteString(m_section, key, value);
    m_file.Sync();
}

CDateTimeValue Settings::SetDateTime(const QString& key, const CDateTimeValue& value) {
    m_dateTimes[key] = value;
    return value;
}

bool Settings::RestorePlacement(const QString& key,
                                const std::function<bool(const QByteArray&)>& apply,
                                const std::function<QByteArray()>& current) {
    // A kept blob is applied as it stands and not captured anew; only the first restore of a key
    // reads the file.
    if (const auto kept = m_placements.find(key); kept != m_placements.end())
        return apply(kept->second);
    bool applied = false;
    if (const auto stored = m_file.ReadBinary(m_section, key))
        applied = apply(*stored);
    // Asked after apply, so what is kept is what the window made of the blob, even when nothing
    // was stored or apply refused it.
    SetPlacement(key, current());
    return applied;
}

void Settings::SetPlacement(const QString& key, const QByteArray& placement) {
    m_placements[key] = placement;
}

void Settings::SaveAll() {
    for (const auto& [key, value] : m_ints)
        m_file.WriteInt(m_section, key, value);
    for (const auto& [key, value] : m_strings) {
        // An empty string has nothing to protect, so clearing a connection string clears the
        // stored one too. If ProtectString fails, neither branch writes and the file keeps its
        // earlier entry.
        if (!IsProtectedKey(key) || value.isEmpty()) {
            m_file.WriteString(m_section, key, value);
        } else if (const auto stored = ProtectString(value)) {
            m_file.WriteString(m_section, key, *stored);
        }
        // Without a key the connection string is not stored rather than stored in the clear.
    }
    for (const auto& [key, value] : m_dateTimes)
        m_file.WriteBinary(m_section, key, value.ToBytes());
    for (const auto& [key, value] : m_placements)
        m_file.WriteBinary(m_section, key, value);
    m_file.Sync();
}

bool Settings::IsProtectedKey(const QString& key) const {
    // The two connection strings can carry a data-source password.
    return key.compare(QLatin1String("ImportDB"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("ZRConnStr"), Qt::CaseInsensitive) == 0;
}
