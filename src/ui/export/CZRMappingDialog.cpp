/*
 * Gives the mapping dialogs their common layout and passes it on to the base class. The buttons
 * reach the virtual OnAdd and OnRemove through lambdas that run only on a click, so a derived
 * constructor can call LayOut although its object is not complete yet.
 */
#include "ui/export/CZRMappingDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

void CZRMappingDialog::LayOut(QGridLayout* fields, unsigned addButton, unsigned removeButton,
                              QTreeWidget* list) {
    QPushButton* add = MakeButton(addButton, [this] { OnAdd(); });
    QPushButton* remove = MakeButton(removeButton, [this] { OnRemove(); });
    // The Tab key goes from the fields to the buttons, then to the list.
    setTabOrder(remove, list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    // Keeps both buttons at the left at their own size.
    buttons->addStretch();
    auto* body = new QVBoxLayout;
    body->addLayout(fields);
    body->addLayout(buttons);
    body->addWidget(list);
    CRegisterDialog::LayOut(body);
}

bool CZRMappingDialog::CheckOpen(bool open, const QString& reason) {
    if (!open)
        RefuseActions(reason);
    return open;
}
