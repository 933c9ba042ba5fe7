#include "UiTestApp.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir& TempDir() {
    static QTemporaryDir dir;
    return dir;
}

} // namespace

UiTestApp::UiTestApp() {
    static std::unique_ptr<QApplication> app;
    if (app)
        return;
    const QString root = Folder();
    for (const char* name : {"config", "runtime"}) {
        QDir(root).mkpath(QString::fromUtf8(name));
        QFile::setPermissions(root + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    setenv("XDG_CONFIG_HOME", (root + "config").toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "runtime").toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}

QString UiTestApp::Folder() {
    return TempDir().path() + "/";
}
