#pragma once

#include <QString>

// A reader as the reader register lists it.
struct Reader {
    QString name;
    QString serial; // the terminal ID of its status answer

    friend bool operator==(const Reader&, const Reader&) = default;
};
