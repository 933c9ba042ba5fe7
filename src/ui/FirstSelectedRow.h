#pragma once

class QTreeWidget;

// Index of the topmost selected row of a flat list, -1 when none is selected.
int FirstSelectedRow(const QTreeWidget& list);
