#pragma once

#include <QString>
#include <QStringList>

// The texts of a log file's lines after their stamps ("%Y%m%d %H%M%S "); a blank line gives
// "". A log that cannot be read fails the test.
QStringList LogTexts(const QString& path);
