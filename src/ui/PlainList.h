#pragma once

#include <QString>

#include <utility>
#include <vector>

class QTreeWidget;
class QWidget;

// A list of rows in the report style without a sortable header: single selection of whole
// rows, the selection shown also without the focus, each column with its title and width in
// pixels.
QTreeWidget* MakePlainList(const std::vector<std::pair<QString, int>>& columns, QWidget* parent);
