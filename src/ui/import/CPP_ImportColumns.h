#pragma once

#include "ui/import/ImportOverview.h"

#include <QWizardPage>

// The columns page of an import wizard, whatever its source: the overview page shows what it
// holds.
class CPP_ImportColumns : public QWizardPage {
    Q_OBJECT
public:
    using QWizardPage::QWizardPage;

    virtual ImportOverview Overview() const = 0;
};
