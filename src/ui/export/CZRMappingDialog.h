#pragma once

#include "ui/CRegisterDialog.h"

class QGridLayout;
class QTreeWidget;

// A dialog of the mappings the export goes by: its fields over Add and Remove, its list under
// them, then OK and Cancel. Changes are made at once in the dialog's own transaction; OK keeps
// them, Cancel undoes every one.
class CZRMappingDialog : public CRegisterDialog {
    Q_OBJECT
public:
    using CRegisterDialog::CRegisterDialog;

    virtual void OnAdd() = 0;
    virtual void OnRemove() = 0;

protected:
    void LayOut(QGridLayout* fields, unsigned addButton, unsigned removeButton, QTreeWidget* list);
    // False, with the reason shown and only Cancel left, when the register could not be opened.
    bool CheckOpen(bool open, const QString& reason);
};
