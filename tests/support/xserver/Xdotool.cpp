/*
 * Runs xdotool as a child process against one test's X server and reduces the outcome to a bool.
 */
#include "support/xserver/Xdotool.h"

#include <QProcess>

bool Xdotool(const XvfbServer& server, const QStringList& arguments) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(server.ProgramEnvironment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

bool PressIn(const XvfbServer& server, const QString& title, const QStringList& keys) {
    // Two runs: the first ends only once the focus has moved, the second is skipped if no window
    // matched. `keys` is a whole xdotool command, subcommand first.
    return Xdotool(server, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), title, QStringLiteral("windowfocus"),
                            QStringLiteral("--sync")}) &&
           Xdotool(server, keys);
}
