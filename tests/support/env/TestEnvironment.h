#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

// Gives a test its own configuration folder, runtime folder and program folder in a fresh
// temporary directory, so it never touches the user's settings or build/bin. The previous
// XDG_CONFIG_HOME and XDG_RUNTIME_DIR are put back when the object goes.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The temporary directory holding the three folders.
    QString root() const;
    // Value of XDG_CONFIG_HOME while the object lives.
    QString configHome() const;
    // Where the program keeps its settings: configHome() + "/Veltrona" (not created).
    QString settingsFolder() const;
    // Value of XDG_RUNTIME_DIR (mode 0700) while the object lives.
    QString runtimeDir() const;
    // A program folder with its trailing "/", ready for AppFolder.
    QString programFolder() const;
    // programFolder() + name.
    QString programFile(const QString& name) const;

    // The permission bits of a file or folder (as in 0600), -1 when it is missing.
    static int FileMode(const QString& path);

private:
    struct SavedVariable {
        QByteArray name;
        std::optional<QByteArray> value;
    };

    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_root;
    std::vector<SavedVariable> m_saved;
};
