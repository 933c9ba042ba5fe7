#pragma once

#include <QString>

// Transforms the XML of so many rows through each layout of the stylesheets' folder and
// prints its time beside the plain layout's, one line per layout.
bool PrintLayoutTimes(const QString& rpt, const QString& xml, int rows);
