#pragma once

#include <QString>

class QLineEdit;

// The media-ID entry rule of the register dialogs on the text read from their media-ID field:
// true with the 16-digit media ID to store in `mediaId`. A text of the wrong length is refused
// by selecting the whole field; a wrong checksum by the "CRC Error" box. The field keeps what
// the user typed either way.
bool CompleteMediaID(QLineEdit& field, QString& mediaId);
