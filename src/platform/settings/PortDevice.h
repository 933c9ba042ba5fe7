#pragma once

#include <QString>

// The serial device of COM port n: the value "COM<n>" of the section "Ports" in Brisel's
// settings file when it is set, otherwise /dev/ttyS<n-1>. Empty for n below 1.
QString PortDevice(int comNumber);
