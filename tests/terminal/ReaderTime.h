#pragma once

#include <cstdio>
#include <string>

// The date and time fields of a record or a status as "2024-03-07 09:05:00", each as it was
// decoded, so one comparison shows them all.
template <class Decoded> std::string ReaderTime(const Decoded& decoded) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", int(decoded.year),
                  int(decoded.month), int(decoded.day), int(decoded.hour), int(decoded.minute),
                  int(decoded.second));
    return text;
}
