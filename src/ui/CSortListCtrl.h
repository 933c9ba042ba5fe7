#pragma once

#include <QStringList>
#include <QTreeWidget>

// Report-style list whose rows sort by a click on a column heading. Each row keeps its
// own copy of its texts for sorting, so the order does not depend on what is shown.
class CSortListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CSortListCtrl(QWidget* parent = nullptr);

    // Columns from heading-and-width pairs, e.g. "ID,48;Name,180". A heading ends at
    // the next comma, a width at the next semicolon; a width that is no number is 0.
    void SetHeadings(const QString& headings);

    // Appends a row with one text per column (missing texts are empty, extra ones
    // ignored) and returns its index.
    int AddItem(const QStringList& texts);

    bool DeleteItem(int row);
    void DeleteAllItems();

    // Stable sort of the rows by one column, also marking the heading.
    void Sort(int column, bool ascending);

    int ColumnCount() const { return m_columnCount; }
    int SortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }

private:
    void OnColumnClick(int column);

    int m_columnCount = 0;
    int m_sortColumn = -1;
    bool m_ascending = true;
};
