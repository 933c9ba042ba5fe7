/*
 * A flat tree widget used as a table. Each cell stores its text twice, once for display and once
 * under SortTextRole, and SortItem compares the second copy. Columns come from a parsed heading
 * string and must exist before rows are added, since AddItem fills one cell per known column. A
 * heading click goes through OnColumnClick to Sort, which records the column and direction before
 * Qt reorders the rows.
 */
#include "ui/CSortListCtrl.h"

#include "common/CompareSortTexts.h"

#include <QHeaderView>

namespace {

// The row's own copy of its texts, kept apart from what is shown.
constexpr int SortTextRole = Qt::UserRole;

// Reads digits up to the first other character: "48px" gives 48, and "x" or an empty text gives 0.
// The limit is tested before each digit is added, so "1234567" stops at 123456 and the int cannot
// overflow.
int LeadingNumber(QStringView text) {
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9' || value > 99999)
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

class SortItem : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override {
        // treeWidget() is null for an item outside a tree, so items can be compared only after
        // they have been added.
        const int column = treeWidget()->sortColumn();
        return CompareSortTexts(data(column, SortTextRole).toString(),
                                other.data(column, SortTextRole).toString()) < 0;
    }
};

} // namespace

CSortListCtrl::CSortListCtrl(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0); // the widths given stand as they are
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CSortListCtrl::OnColumnClick);
}

void CSortListCtrl::SetHeadings(const QString& headings) {
    QStringList titles;
    QList<int> widths;
    qsizetype pos = 0;
    // With "ID,48;Name,180" the first round finds the comma at 2 and the semicolon at 5, then goes
    // on at 6; the second has no semicolon, ends at the size 14 and leaves pos at 15. A remainder
    // without a comma is dropped.
    while (pos < headings.size()) {
        const qsizetype comma = headings.indexOf(u',', pos);
        if (comma < 0)
            break;
        qsizetype end = headings.indexOf(u';', comma + 1);
        if (end < 0)
            end = headings.size();
        titles << headings.sliced(pos, comma - pos);
        widths << LeadingNumber(QStringView(headings).sliced(comma + 1, end - comma - 1));
        pos = end + 1;
    }
    // A further call appends its columns after the existing ones instead of replacing them.
    const int first = m_columnCount;
    m_columnCount += static_cast<int>(titles.size());
    setColumnCount(m_columnCount);
    QTreeWidgetItem* head = headerItem();
    for (int i = 0; i < titles.size(); ++i) {
        head->setText(first + i, titles[i]);
        head->setTextAlignment(first + i, Qt::AlignLeft | Qt::AlignVCenter);
        setColumnWidth(first + i, widths[i]);
    }
}

int CSortListCtrl::AddItem(const QStringList& texts) {
    auto* item = new SortItem;
    for (int column = 0; column < m_columnCount; ++column) {
        const QString text = column < texts.size() ? texts[column] : QString();
        item->setText(column, text);
        item->setData(column, SortTextRole, text);
    }
    addTopLevelItem(item);
    return indexOfTopLevelItem(item);
}

bool CSortListCtrl::DeleteItem(int row) {
    // A row out of range gives null here, so nothing is removed and the result is false.
    QTreeWidgetItem* item = takeTopLevelItem(row);
    delete item;
    return item != nullptr;
}

void CSortListCtrl::DeleteAllItems() {
    clear();
}

void CSortListCtrl::Sort(int column, bool ascending) {
    m_sortColumn = column;
    m_ascending = ascending;
    // Must precede sortItems: while the indicator is hidden, sortColumn(), which SortItem reads,
    // returns -1.
    header()->setSortIndicatorShown(true);
    // Qt's item sort is stable and keeps the selection and the current row.
    sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CSortListCtrl::OnColumnClick(int column) {
    // Another column starts ascending and the same one flips. As m_sortColumn begins at -1, the
    // first click sorts ascending.
    Sort(column, column != m_sortColumn ? true : !m_ascending);
}
