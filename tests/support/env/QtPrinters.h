#pragma once

#include <QString>

#include <ostream>

// Readable texts in failure messages (lists of texts print through it too).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
