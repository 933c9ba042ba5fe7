/*
 * Looks up the device for a COM port number in the settings file, with a numbered default behind
 * it.
 */
#include "platform/serial/PortDevice.h"

#include "platform/settings/SettingsFile.h"

std::string DefaultPortDevice(int port) {
    return "/dev/ttyS" + std::to_string(port - 1);
}

QString PortDevice(int comNumber) {
    if (comNumber < 1)
        return {};
    const auto configured =
        SettingsFile().ReadString(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(comNumber));
    // A value of blanks alone counts as unset, so COM3 then gives /dev/ttyS2.
    if (configured && !configured->trimmed().isEmpty())
        return configured->trimmed();
    return QString::fromStdString(DefaultPortDevice(comNumber));
}
