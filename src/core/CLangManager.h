#pragma once

#include "core/CToolkitTexts.h"
#include "platform/os/DynamicLibrary.h"

#include <QString>

#include <map>

// Finds the language libraries in the program folder, makes the selected one the source of
// every user text for this run, with Qt's own texts from the translation beside it, and keeps
// the user's choice in the setting "Language".
// A choice made while running takes effect at the next start.
class CLangManager {
public:
    // Language name -> library file name, in case-sensitive order of the names.
    // "English" (no file) stands for the built-in texts.
    using Languages = std::map<QString, QString>;

    CLangManager();
    ~CLangManager();
    CLangManager(const CLangManager&) = delete;
    CLangManager& operator=(const CLangManager&) = delete;

    // Once at start-up: lists the "*.so" files of the folder whose name function (exportName)
    // answers, and loads the texts of the selected language.
    void Load(const QString& folder, const char* exportName);
    // Writes "Language" and gives the library and its Qt translation back.
    void Save();
    // Only writes "Language" (once loaded), for an end that leaves the texts in use.
    void KeepChoice();

    const Languages& GetLanguages() const { return m_languages; }
    const QString& GetLanguage() const { return m_selectedLanguage; }
    void SetLanguage(const QString& name) { m_selectedLanguage = name; }
    // The language selected when the program started.
    const QString& GetActiveLanguage() const { return m_activeLanguage; }

private:
    void Probe(const QString& path, const QString& fileName, const char* exportName);
    void UseLibrary(const QString& path);

    bool m_loaded = false;
    QString m_selectedLanguage;
    QString m_selectedLibrary;
    DynamicLibrary m_library;
    CToolkitTexts m_toolkitTexts;
    QString m_activeLanguage;
    Languages m_languages;
};
