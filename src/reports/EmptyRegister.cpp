/*
 * Counts three registers in one transaction and names the first empty one. Database exceptions
 * pass through to the caller.
 */
#include "reports/EmptyRegister.h"

#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"

#include <cstdint>

namespace {

std::int32_t Count(const TransactionPtr& transaction, const char* sql) {
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare(sql);
    statement->Execute();
    // Stays 0 should no row come back, so that case reads as an empty register.
    std::int32_t total = 0;
    if (statement->Fetch())
        statement->Get("total", total);
    return total;
}

} // namespace

EmptyRegister FindEmptyRegister(const DatabasePtr& database) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const std::int32_t readers = Count(transaction, "select count(*) as total from tbl_term");
    const std::int32_t units = Count(transaction, "select count(*) as total from tbl_unit");
    const std::int32_t categories =
        Count(transaction, "select count(*) as total from tbl_category");
    transaction->Commit();
    // The order of these tests decides the answer, not the order of counting: with both categories
    // and units empty, the result is Categories.
    if (readers == 0)
        return EmptyRegister::Readers;
    if (categories == 0)
        return EmptyRegister::Categories;
    if (units == 0)
        return EmptyRegister::Units;
    return EmptyRegister::None;
}
