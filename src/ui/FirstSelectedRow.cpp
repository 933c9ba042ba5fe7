/*
 * Walks the top-level items from the top and stops at the first selected one.
 */
#include "ui/FirstSelectedRow.h"

#include <QTreeWidget>

int FirstSelectedRow(const QTreeWidget& list) {
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}
