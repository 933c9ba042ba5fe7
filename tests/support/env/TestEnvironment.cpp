/*
 * Makes a temporary directory with the folders config, runtime and program, and points the XDG
 * variables at the first two. Each variable's earlier value is saved before it is changed, and the
 * destructor restores it. The variables belong to the whole process, so two of these objects must
 * end in the reverse order of their making.
 */
#include "support/env/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <sys/stat.h>

TestEnvironment::TestEnvironment() {
    if (!m_root.isValid())
        throw std::runtime_error("cannot create a temporary directory for the test");
    const QDir root(m_root.path());
    for (const char* folder : {"config", "runtime", "program"}) {
        if (!root.mkpath(folder))
            throw std::runtime_error("cannot create the test folders");
    }
    // The XDG base directory specification demands a runtime folder open to its owner alone.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setVariable("XDG_CONFIG_HOME", configHome());
    setVariable("XDG_RUNTIME_DIR", runtimeDir());
}

TestEnvironment::~TestEnvironment() {
    // Backwards, so that a variable set twice would end with its oldest value.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->value)
            qputenv(it->name.constData(), *it->value);
        else
            qunsetenv(it->name.constData());
    }
}

QString TestEnvironment::root() const {
    return m_root.path();
}

QString TestEnvironment::configHome() const {
    return root() + "/config";
}

QString TestEnvironment::settingsFolder() const {
    return configHome() + "/Veltrona";
}

QString TestEnvironment::runtimeDir() const {
    return root() + "/runtime";
}

QString TestEnvironment::programFolder() const {
    return root() + "/program/";
}

QString TestEnvironment::programFile(const QString& name) const {
    return programFolder() + name;
}

int TestEnvironment::FileMode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100600
    // becomes 0600.
    return int(info.st_mode & 07777);
}

void TestEnvironment::setVariable(const char* name, const QString& value) {
    // No value means the variable was not set, which differs from set but empty: the destructor
    // then unsets it.
    SavedVariable saved{name, std::nullopt};
    if (qEnvironmentVariableIsSet(name))
        saved.value = qgetenv(name);
    m_saved.push_back(std::move(saved));
    qputenv(name, value.toLocal8Bit());
}
