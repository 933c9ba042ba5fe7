#pragma once

#include "import/MediaType.h"

#include <QString>

// What the overview page shows of a wizard's choices, as the columns page holds them.
struct ImportOverview {
    // The file path, or the connection string.
    QString source;
    // The table or view of a database source.
    QString table;
    // The chosen columns as their boxes show them.
    QString idColumn;
    QString nameColumn;
    QString mediaIdColumn;
    MediaType mediaType = MediaType::IButton;
};
