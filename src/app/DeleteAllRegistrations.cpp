/*
 * Runs the stored procedure that deletes the registrations, in a transaction of its own, asking
 * first and logging last.
 */
#include "app/DeleteAllRegistrations.h"

#include "common/TextConversion.h"
#include "core/CDocUi.h"
#include "core/CLog.h"
#include "core/CoreTexts.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "resources/Texts.h"

namespace {} // namespace

void DeleteAllRegistrations(CDocUi& ui, CLog& log, const DatabasePtr& database) {
    if (!ui.Confirm(LoadString(CoreTexts::ConfirmDeleteAll)))
        return;
    // Making and starting the transaction is inside the try as well, so a database error at any
    // step is shown and ends the function before the log line.
    try {
        const TransactionPtr transaction = CTransaction::Make(database);
        transaction->Start();
        const StatementPtr statement = CStatement::Make(transaction);
        statement->Prepare("execute procedure sp_delete_regs( null, null )");
        statement->Execute();
        transaction->Commit();
    } catch (const CDbException& error) {
        ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }
    log.Write("REGISTRATIONS DELETED ALL");
}
