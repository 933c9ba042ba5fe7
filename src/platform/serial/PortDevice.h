#pragma once

#include <QString>

#include <string>

// The device of COM port n when no setting names one: /dev/ttyS<n-1>.
std::string DefaultPortDevice(int port);

// The serial device of COM port n: the value "COM<n>" of the section "Ports" in Brisel's
// settings file when it is set, otherwise the default device. Empty for n below 1.
QString PortDevice(int comNumber);
