#pragma once

#include <QByteArray>
#include <QString>

// Makes or replaces the file with exactly these bytes; a file that cannot be written fails
// the test.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// Every byte of the file; empty when there is no such file.
QByteArray FileBytes(const QString& path);
// A copy of the built program `name` (brisel, briselscript) in `folder`, which it then takes as
// its program folder; one that cannot be made fails the test. Returns its path.
QString CopyProgram(const QString& name, const QString& folder);
