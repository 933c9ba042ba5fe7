/*
 * Picks the language library for this run and remembers the user's choice. Load takes the stored
 * name, probes the folder's libraries for the languages they name, then opens the matching one and
 * takes its texts; Save stores the choice and gives the library back. m_loaded ties the two
 * together, so the destructor saves only after a Load that no Save has followed.
 */
#include "core/CLangManager.h"

#include "common/TextConversion.h"
#include "core/Settings.h"
#include "resources/Texts.h"

#include <QDir>

namespace {
const QString English = QStringLiteral("English");
const QString LanguageKey = QStringLiteral("Language");
} // namespace

CLangManager::CLangManager() : m_languages{{English, QString()}} {}

CLangManager::~CLangManager() {
    if (m_loaded) {
        Save();
    }
}

void CLangManager::Load(const QString& folder, const char* exportName) {
    m_selectedLanguage = Settings::Instance().GetString(LanguageKey, English);

    // Sorted by name, so that of two libraries naming the same language the same one wins
    // on every start.
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.so")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& fileName : files) {
        Probe(dir.absoluteFilePath(fileName), fileName, exportName);
    }

    m_activeLanguage = m_selectedLanguage;
    if (m_selectedLanguage != English && !m_selectedLibrary.isEmpty()) {
        UseLibrary(dir.absoluteFilePath(m_selectedLibrary));
    }
    m_loaded = true;
}

void CLangManager::Probe(const QString& path, const QString& fileName, const char* exportName) {
    const DynamicLibrary library(path);
    const auto name = library.FunctionPointer<BriselLanguageNameFunction>(exportName);
    const char* text = name ? name() : nullptr;
    if (!text || !*text) {
        return;
    }
    const QString language = FromUtf8(text);
    // emplace keeps an existing entry: if a.so and b.so both name German, a.so stays listed, and a
    // library naming itself English cannot displace the built-in entry.
    m_languages.emplace(language, fileName);
    if (language == m_selectedLanguage && m_selectedLibrary.isEmpty()) {
        m_selectedLibrary = fileName;
    }
}

void CLangManager::UseLibrary(const QString& path) {
    if (!m_library.Load(path)) {
        return;
    }
    const auto table = m_library.FunctionPointer<BriselTextTableFunction>(BRISEL_TEXT_TABLE_EXPORT);
    SetLanguageTexts(table ? table() : nullptr);
    m_toolkitTexts.Use(path);
}

void CLangManager::Save() {
    KeepChoice();
    if (m_library.IsLoaded()) {
        // The text table was handed out by the library, so it goes out of use before Unload;
        // otherwise lookups could reach unmapped memory.
        SetLanguageTexts(nullptr);
        m_toolkitTexts.Remove();
        m_library.Unload();
    }
    m_loaded = false;
}

void CLangManager::KeepChoice() {
    // Before Load there is no choice to keep, only an empty name.
    if (m_loaded)
        Settings::Instance().SetString(LanguageKey, m_selectedLanguage);
}
