#pragma once

#include <QString>

// What the user is told of a file that cannot be opened or read: its path and the system's
// reason.
QString FileErrorText(const QString& path, const QString& reason);
