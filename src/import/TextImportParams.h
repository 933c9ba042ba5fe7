#pragma once

#include "core/CDateTimeValue.h"
#include "import/MediaType.h"

#include <QString>

// The choices of a text import wizard that ended with Finish: the file and, by their 0-based
// numbers, the comma-separated fields of a line that hold the ID, the name and the media ID.
struct TextImportParams {
    QString filePath;
    int idField = -1;
    int nameField = -1;
    int mediaIdField = -1;
    MediaType mediaType = MediaType::IButton;
    // The media are valid from the calendar date of the one and the time of day of the other.
    CDateTimeValue validFromDate;
    CDateTimeValue validFromTime;
};
