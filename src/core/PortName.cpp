/*
 * Pads the number to two digits: 7 gives "COM 07", 12 gives "COM 12".
 */
#include "core/PortName.h"

#include "resources/Texts.h"

QString PortName(int port) {
    return FormatText(QStringLiteral("COM %02d"), {port});
}
