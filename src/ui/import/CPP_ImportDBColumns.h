#pragma once

#include "import/DbImportParams.h"
#include "ui/import/CImportMediumFields.h"
#include "ui/import/CPP_ImportColumns.h"
#include "ui/import/ImportWizardKind.h"

class CPP_ImportDBConnStr;
class QComboBox;

// The columns page of a database import wizard: a table or view of the source, and which of
// its columns hold the ID, the name and the media ID, of which medium and valid from when.
// The tables are listed anew on every visit; the column boxes always list the columns of the
// table selected, from the source now chosen. The units page has no medium type or valid-from:
// its wizard hands over the iButton and the valid-from it started with.
class CPP_ImportDBColumns : public CPP_ImportColumns {
    Q_OBJECT
public:
    CPP_ImportDBColumns(const ImportWizardKind& kind, const CPP_ImportDBConnStr& connection,
                        const DbImportParams& start);

    // The page's part of the hand-over: table, columns, medium type and valid-from.
    void Choices(DbImportParams& params) const;

    ImportOverview Overview() const override;

    void initializePage() override;
    bool validatePage() override;

private:
    void OnSelchangeTable();
    // The columns of the selected table; the boxes stay empty when the source can't be read.
    void ListColumns();
    QComboBox* MakeBox();

    const CPP_ImportDBConnStr& m_connection;
    const bool m_withMedium;
    QComboBox* m_tableBox;
    QComboBox* m_idBox;
    QComboBox* m_nameBox;
    QComboBox* m_mediaIdBox;
    CImportMediumFields m_medium;
    // What the column boxes were listed from.
    QString m_listedSource;
    QString m_listedTable;
};
