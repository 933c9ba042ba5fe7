#pragma once

#include <QString>

// The user's words for a reader, a category and a unit, singular and plural, stored per
// language and used in captions, column titles and messages.
struct Terms {
    QString reader;
    QString category;
    QString unit;
    QString readers;
    QString categories;
    QString units;
};
