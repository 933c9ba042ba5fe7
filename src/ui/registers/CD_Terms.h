#pragma once

#include "core/Terms.h"
#include "ui/CResourceDialog.h"

class QGridLayout;
class QLabel;
class QLineEdit;

// The six words the program uses for a reader, a unit and a category, singular and plural.
// It opens with the terms given and changes nothing itself: the caller takes the words
// after OK.
class CD_Terms : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_Terms(const Terms& terms, QWidget* parent = nullptr);

    // The sentence above the table.
    void SetDescription(const QString& text);

    QString Reader() const;
    QString Readers() const;
    QString Unit() const;
    QString Units() const;
    QString Category() const;
    QString Categories() const;
    Terms Result() const;

private:
    struct Row {
        QLineEdit* singular;
        QLineEdit* plural;
    };
    // The label names the singular edit; the icon is the toolbar button's picture.
    Row AddRow(QGridLayout* table, unsigned singularControl, unsigned iconId,
               const QString& singular, const QString& plural);

    QLabel* m_description;
    QLineEdit* m_reader = nullptr;
    QLineEdit* m_readers = nullptr;
    QLineEdit* m_unit = nullptr;
    QLineEdit* m_units = nullptr;
    QLineEdit* m_category = nullptr;
    QLineEdit* m_categories = nullptr;
};
