#pragma once

// The serial line to the reader: COM number and the line settings in DCB codes
// (stop bits 0 one, 1 one and a half, 2 two; parity 0 none, 1 odd, 2 even, 3 mark, 4 space).
struct PortSettings {
    int port = 1;
    int baud = 9600;
    int byteSize = 8;
    int stopBits = 0;
    int parity = 0;

    bool operator==(const PortSettings&) const = default;
};
