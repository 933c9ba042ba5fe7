#include "platform/serial/PortDevice.h"

std::string DefaultPortDevice(int port) {
    return "/dev/ttyS" + std::to_string(port - 1);
}
