#pragma once

#include "ui/import/ImportWizardKind.h"

#include <QWizardPage>

class QLabel;

// The first page of an import wizard: a welcome naming what is imported, in lower case, and
// what the wizard will ask for.
class CPP_ImportWelcome : public QWizardPage {
    Q_OBJECT
public:
    CPP_ImportWelcome(const ImportWizardKind& kind, const QString& pluralTerm,
                      const QPixmap& watermark);

private:
    QLabel* m_title;
    QLabel* m_body;
};
