#pragma once

#include "import/ImportTarget.h"
#include "import/TextImportParams.h"
#include "platform/db/CDatabase.h"

class CDocUi;

// The import of categories or units from a comma-separated text file: every line is a row
// and counts as found, title and empty lines too; all rows go into one transaction. The totals
// are shown only once the rows are committed; a file or database failure is shown instead and
// nothing is imported. An end of the process stops the run at its next row, with nothing
// imported and nothing shown. The file is read and the rows go in off the GUI thread, so that the
// windows paint meanwhile.
class CTextImport {
public:
    CTextImport(CDocUi& ui, DatabasePtr database);

    void Run(ImportTarget target, const TextImportParams& params);

private:
    CDocUi& m_ui;
    const DatabasePtr m_database;
};
