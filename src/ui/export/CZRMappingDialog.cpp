#include "ui/export/CZRMappingDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

void CZRMappingDialog::LayOut(QGridLayout* fields, unsigned addButton, unsigned removeButton,
                              QTreeWidget* list) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(addButton, [this] { OnAdd(); }));
    buttons->addWidget(MakeButton(removeButton, [this] { OnRemove(); }));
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
