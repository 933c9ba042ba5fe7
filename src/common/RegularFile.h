#pragma once

#include <QString>

class QFile;

// Opens path for reading when it names a regular file, and never waits: a named pipe, a
// device, a socket or a folder is refused before anything opens it, and so is one put in a
// regular file's place between that look and the open. The descriptor, or -1 with errno set
// (EISDIR for a folder, ENOTSUP for the others).
int OpenRegularFile(const QString& path);

// The same into file, which then owns the descriptor (and has no name); false with the
// system's reason.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason);
