#pragma once

#include <QString>

// How a COM port is shown to the user: "COM 01" for port 1.
QString PortName(int port);
