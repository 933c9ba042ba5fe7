/*
 * Reads the two version numbers from the first row that tbl_version yields.
 */
#include "core/DatabaseVersion.h"

#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"

DatabaseVersion DatabaseVersion::Read(const DatabasePtr& database) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare("select * from tbl_version");
    statement->Execute();
    // An empty table ends here, before the commit, instead of passing as version 0.0.
    if (!statement->Fetch())
        throw CDbException("The version table tbl_version holds no row.");
    DatabaseVersion version;
    statement->Get("ver_major", version.major);
    statement->Get("ver_minor", version.minor);
    transaction->Commit();
    return version;
}
