#pragma once

#include <QString>

class QFontMetrics;
class QTreeWidget;

// Wide enough for the heading and for a cell with the sample text, by the view's font and
// style, so that nothing is cut off whatever fonts the desktop has; a character to spare
// keeps neighbouring columns apart.
int FittingWidth(const QTreeWidget& view, int column, const QString& sample);

// A media ID of 16 of the font's widest hexadecimal digit.
QString SampleMediaId(const QFontMetrics& metrics);
