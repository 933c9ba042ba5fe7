/*
 * Turns a COM port number into a device path; a configured value of blanks counts as unset, so
 * COM1 then gives /dev/ttyS0.
 */
#include "platform/settings/PortDevice.h"

#include "platform/settings/SettingsFile.h"

QString PortDevice(int comNumber) {
    if (comNumber < 1)
        return {};
    const auto configured =
        SettingsFile().ReadString(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(comNumber));
    if (configured && !configured->trimmed().isEmpty())
        return configured->trimmed();
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
}
