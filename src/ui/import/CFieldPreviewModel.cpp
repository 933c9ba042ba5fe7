/*
 * Serves one record as a table of at most one row under its captions. Show replaces captions and
 * fields together; RemoveRow takes only the row away, so the headings stay.
 */
#include "ui/import/CFieldPreviewModel.h"

void CFieldPreviewModel::Show(QStringList captions, QStringList fields) {
    // A full reset, because the number of columns may change along with the row.
    beginResetModel();
    m_captions = std::move(captions);
    m_fields = std::move(fields);
    m_hasRow = true;
    endResetModel();
}

void CFieldPreviewModel::RemoveRow() {
    if (!m_hasRow)
        return;
    beginRemoveRows({}, 0, 0);
    m_hasRow = false;
    m_fields.clear();
    endRemoveRows();
}

int CFieldPreviewModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() || !m_hasRow ? 0 : 1;
}

int CFieldPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant CFieldPreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // A record with fewer fields than captions shows empty cells at its end.
    return m_fields.value(index.column());
}

QVariant CFieldPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return m_captions.value(section);
}
