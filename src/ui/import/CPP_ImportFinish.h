#pragma once

#include "ui/import/ImportWizardKind.h"

#include <QWizardPage>

class CPP_ImportColumns;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

// The last page of an import wizard: the source, which column goes where and the medium type,
// built anew from the columns page on every visit.
class CPP_ImportFinish : public QWizardPage {
    Q_OBJECT
public:
    CPP_ImportFinish(const ImportWizardKind& kind, const CPP_ImportColumns& columns,
                     const QPixmap& watermark);

    void initializePage() override;

private:
    const ImportWizardKind m_kind;
    const CPP_ImportColumns& m_columns;
    QTreeWidget* m_list;
    QLabel* m_mediaType;
    // The file path; a database wizard shows its connection string and table instead.
    QLineEdit* m_file = nullptr;
    QPlainTextEdit* m_connection = nullptr;
    QLabel* m_table = nullptr;
};
