#include "platform/settings/ConfigFolder.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

QString ConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Veltrona");
}

bool EnsureConfigFolder() {
    const QString folder = ConfigFolder();
    if (QDir(folder).exists())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (!QDir().mkpath(parent))
        return false;
    // mkdir with its own mode: the folder holds the key of the protected values.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || QDir(folder).exists();
}
