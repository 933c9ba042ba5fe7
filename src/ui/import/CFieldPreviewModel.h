#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The preview of a line's fields: one column per field under its caption, and one row, the
// fields themselves, while there is a line. Every change replaces the whole content at
// once, so that a line of many thousand fields costs no more than reading it.
class CFieldPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The captions become the columns, the fields the row; a field beyond the captions is
    // not shown.
    void Show(QStringList captions, QStringList fields);
    // Takes the row away and leaves the columns.
    void RemoveRow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_captions;
    QStringList m_fields;
    bool m_hasRow = false;
};
