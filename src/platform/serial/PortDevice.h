#pragma once

#include <string>

// The device of COM port n when no setting names one: /dev/ttyS<n-1>.
std::string DefaultPortDevice(int port);
