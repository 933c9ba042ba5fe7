/*
 * Lists the inactive user indexes in a transaction of its own, then rebuilds them one after
 * another. Each rebuild is committed separately, so indexes finished before a cancel or a failure
 * stay active and a later call picks up just the remaining ones.
 */
#include "app/ActivateIndexes.h"

#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "platform/os/CRepeatedStopOnEndRequest.h"

#include <vector>

namespace {

std::vector<std::string> InactiveIndexes(const DatabasePtr& database) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr query = CStatement::Make(transaction);
    // Only a foreign key's index has a value in rdb$foreign_key, so "nulls first" puts primary,
    // unique and plain indexes ahead. The name column is blank-padded, hence the trim.
    query->Prepare("select trim(rdb$index_name) from rdb$indices "
                   "where rdb$index_inactive = 1 and coalesce(rdb$system_flag, 0) = 0 "
                   "order by rdb$foreign_key nulls first, rdb$index_name");
    query->Execute();
    std::vector<std::string> names;
    while (query->Fetch()) {
        std::string name;
        query->Get(1, name);
        names.push_back(name);
    }
    transaction->Commit();
    return names;
}

// Doubles an embedded quote, so A"B becomes "A""B"; the quotes also keep lower-case letters and
// blanks in a name intact.
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += c;
    }
    return quoted + '"';
}

} // namespace

void ActivateIndexes(const std::string& path, const std::string& password) {
    const DatabasePtr database = CDatabase::Make(path, password);
    database->Connect();
    // Repeated: a cancel reaches only a statement already running.
    const CRepeatedStopOnEndRequest cancel([&database] { database->Cancel(); });
    for (const std::string& name : InactiveIndexes(database)) {
        if (EndRequest::Requested())
            break;
        const TransactionPtr transaction = CTransaction::Make(database);
        transaction->Start();
        const StatementPtr activate = CStatement::Make(transaction);
        activate->Prepare("alter index " + Quoted(name) + " active");
        activate->Execute();
        transaction->Commit();
    }
    database->Disconnect();
}
