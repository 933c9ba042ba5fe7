#pragma once

#include "core/CDateTimeValue.h"
#include "import/MediaType.h"

#include <QString>

// The choices of a database import wizard that ended with Finish: the source, its table or
// view and the columns that hold the ID, the media ID and the name, all as the source's own
// lists give them.
struct DbImportParams {
    QString idColumn;
    QString mediaIdColumn;
    QString nameColumn;
    QString connectionString;
    QString table;
    MediaType mediaType = MediaType::IButton;
    // The media are valid from the calendar date of the one and the time of day of the other.
    CDateTimeValue validFromDate;
    CDateTimeValue validFromTime;
};
