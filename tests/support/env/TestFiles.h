#pragma once

#include <QByteArray>
#include <QString>

// Makes or replaces the file with exactly these bytes; a file that cannot be written fails
// the test.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// Every byte of the file; empty when there is no such file.
QByteArray FileBytes(const QString& path);
