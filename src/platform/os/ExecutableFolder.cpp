/*
 * Follows the /proc/self/exe link and cuts off the file name: "/opt/app/run" gives "/opt/app/".
 */
#include "platform/os/ExecutableFolder.h"

#include <QFile>
#include <QFileInfo>

QString ExecutableFolder() {
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty())
        return {};
    return QFileInfo(program).path() + QLatin1Char('/');
}
