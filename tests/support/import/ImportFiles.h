#pragma once

#include "common/TextFile.h"

#include <QByteArray>
#include <QString>

// The bytes of an import file holding the text: with its byte-order mark for UTF-16LE and
// UTF-8, as UTF-8 without a mark for 8-bit text.
QByteArray ImportFileBytes(TextFileEncoding encoding, const QString& text);

// Writes them to the file; a file that cannot be written fails the test.
void WriteImportFile(const QString& path, TextFileEncoding encoding, const QString& text);
