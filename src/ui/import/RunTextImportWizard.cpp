/*
 * Starts the file and columns pages from params, runs the sheet modally and, after Finish, reads
 * the pages back into params.
 */
#include "ui/import/RunTextImportWizard.h"

#include "import/TextImportParams.h"
#include "ui/import/CPP_ImportTxtColumns.h"
#include "ui/import/CPP_ImportTxtFile.h"
#include "ui/import/CPS_Import.h"

bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm, TextImportParams& params,
                         QWidget* parent) {
    const ImportWizardKind& kind = WizardKindOf(ImportSource::Text, target);
    CPS_Import sheet(kind, pluralTerm, parent);
    auto* file = new CPP_ImportTxtFile(kind.sourcePage, params.filePath);
    auto* columns = new CPP_ImportTxtColumns(kind.columnsPage, *file, params);
    sheet.AddSourcePages(file, columns);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    // The sheet owns both pages and destroys them on return, so their values must be taken before
    // that.
    params.filePath = file->Path();
    columns->Choices(params);
    return true;
}
