#pragma once

#include "ui/import/ImportWizardKind.h"

#include <QPixmap>
#include <QWizard>

class CPP_ImportColumns;

// The sheet of an import wizard: the welcome page, the source and columns pages of its
// source, the overview page. Its title follows the plural term as the user wrote it. Only
// Finish ends it with Accepted.
class CPS_Import : public QWizard {
    Q_OBJECT
public:
    CPS_Import(const ImportWizardKind& kind, const QString& pluralTerm, QWidget* parent);

    // The two pages of the wizard's source (the file or connection page, then the columns
    // page), followed by the overview of what the columns page holds. The sheet owns them.
    void AddSourcePages(QWizardPage* source, CPP_ImportColumns* columns);

private:
    const ImportWizardKind m_kind;
    const QPixmap m_watermark;
};
