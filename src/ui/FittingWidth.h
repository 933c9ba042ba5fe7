#pragma once

#include <QString>

#include <vector>

class QFontMetrics;
class QTreeWidget;

// Wide enough for the heading and for a cell with the sample text, by the view's font and
// style, so that nothing is cut off whatever fonts the desktop has; a character to spare
// keeps neighbouring columns apart.
int FittingWidth(const QTreeWidget& view, int column, const QString& sample);

// A media ID of 16 of the font's widest hexadecimal digit.
QString SampleMediaId(const QFontMetrics& metrics);

// Widens each column that is too narrow for the heading or for its sample (an empty sample
// leaves a column to its heading alone), and keeps the view wide enough for all its columns.
void FitColumns(QTreeWidget& view, const std::vector<QString>& samples);
