#pragma once

#include "core/CDateTimeValue.h"
#include "platform/settings/SettingsFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

// The settings store of Brisel over the section "Settings" of its settings file. Values are read
// once with a default and kept; changes stay in memory and everything kept is written back when
// the store is released at exit. Only the user-interface thread uses it.
class Settings {
public:
    static Settings& Instance();
    // Writes everything back and destroys the store; the next Instance makes a new one.
    static void ReleaseInstance();

    virtual ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A kept value wins over the default given now.
    int GetInt(const QString& key, int defaultValue);
    QString GetString(const QString& key, const QString& defaultValue);
    QString ReadString(const QString& key, const QString& defaultValue) {
        return GetString(key, defaultValue);
    }
    CDateTimeValue GetDateTime(const QString& key, const CDateTimeValue& defaultValue);
    CDateTimeValue ReadDateTime(const QString& key, const CDateTimeValue& defaultValue) {
        return GetDateTime(key, defaultValue);
    }

    int SetInt(const QString& key, int value);
    QString SetString(const QString& key, const QString& value);
    // Keeps the value and writes it to the file at once, for a value that a crash or a kill
    // must not lose; the exit writes it again.
    void StoreString(const QString& key, const QString& value);
    CDateTimeValue SetDateTime(const QString& key, const CDateTimeValue& value);

    // Window placements are the window's own geometry blobs. Restoring applies the kept or
    // stored placement (true when one was applied) and then keeps the window's placement as
    // it is right after.
    bool RestorePlacement(const QString& key, const std::function<bool(const QByteArray&)>& apply,
                          const std::function<QByteArray()>& current);
    void SetPlacement(const QString& key, const QByteArray& placement);

    // For any window with restoreGeometry and saveGeometry.
    template <class Window> bool RestorePlacement(const QString& key, Window& window) {
        return RestorePlacement(
            key,
            [&window](const QByteArray& placement) { return window.restoreGeometry(placement); },
            [&window] { return window.saveGeometry(); });
    }
    template <class Window> void SavePlacement(const QString& key, const Window& window) {
        SetPlacement(key, window.saveGeometry());
    }

private:
    Settings();
    void SaveAll();
    bool IsProtectedKey(const QString& key) const;

    const QString m_section;
    SettingsFile m_file;
    std::map<QString, int> m_ints;
    std::map<QString, QString> m_strings;
    std::map<QString, CDateTimeValue> m_dateTimes;
    std::map<QString, QByteArray> m_placements;
};
