/*
 * Sets up a tree widget as a flat table, with no branches to expand.
 */
#include "ui/PlainList.h"

#include <QHeaderView>
#include <QTreeWidget>

QTreeWidget* MakePlainList(const std::vector<std::pair<QString, int>>& columns, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionsClickable(false);
    // Otherwise the last column would fill the rest of the view and not keep its given width.
    list->header()->setStretchLastSection(false);
    QStringList titles;
    for (const auto& [title, width] : columns)
        titles << title;
    // The labels come before the widths because they set the number of columns; a width for a
    // column that does not exist yet would be lost.
    list->setHeaderLabels(titles);
    for (int column = 0; column < int(columns.size()); ++column)
        list->setColumnWidth(column, columns[column].second);
    return list;
}
