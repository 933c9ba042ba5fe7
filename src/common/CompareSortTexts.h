#pragma once

#include <QString>

// Order of two texts of a sortable column: -1, 0 or 1. All-digit texts (the empty one
// included) compare as numbers of any length, dd/mm/yyyy texts as dates, the rest as
// locale-aware text. Mixed kinds order numbers first, then dates, then texts, so the
// result is a consistent order for every column.
int CompareSortTexts(const QString& a, const QString& b);
