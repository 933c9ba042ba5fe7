#pragma once

#include "ui/CResourceDialog.h"

class QSpinBox;

// Asks for the number of rows the raw registration list keeps. The caller corrects values
// below 1.
class CD_ViewSettings : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_ViewSettings(QWidget* parent = nullptr);

    void SetMaxItems(int maxItems);
    int MaxItems() const;

private:
    QSpinBox* m_maxItems;
};
