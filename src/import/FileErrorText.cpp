/*
 * Joins path and reason with a line feed, the path first.
 */
#include "import/FileErrorText.h"

QString FileErrorText(const QString& path, const QString& reason) {
    return path + QLatin1Char('\n') + reason;
}
