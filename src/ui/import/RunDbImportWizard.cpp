/*
 * Runs the database import wizard from start to end: it looks up the wizard's kind, builds the
 * sheet with its two source pages, waits for the user and, after Finish, copies the pages' values
 * into params.
 */
#include "ui/import/RunDbImportWizard.h"

#include "import/DbImportParams.h"
#include "import/ImportTexts.h"
#include "ui/import/CPP_ImportDBColumns.h"
#include "ui/import/CPP_ImportDBConnStr.h"
#include "ui/import/CPS_Import.h"

namespace {

using namespace ImportTexts;

} // namespace

bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm, DbImportParams& params,
                       QWidget* parent) {
    const ImportWizardKind& kind = WizardKindOf(ImportSource::Database, target);
    CPS_Import sheet(kind, pluralTerm, parent);
    auto* connection = new CPP_ImportDBConnStr(
        kind.sourcePage, target == ImportTarget::Categories ? CategoriesSubTitle : UnitsSubTitle,
        params.connectionString);
    // The columns page is built on the connection page, so that one must exist first.
    auto* columns = new CPP_ImportDBColumns(kind, *connection, params);
    sheet.AddSourcePages(connection, columns);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    params.connectionString = connection->ConnectionString();
    columns->Choices(params);
    return true;
}
