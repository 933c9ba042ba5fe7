/*
 * Loads three lists of IDs and names in the constructor, one select after another on a local
 * transaction. An exception on the way leaves no object behind, so the accessors never show a
 * partly read set.
 */
#include "reports/CReportLists.h"

#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "platform/db/GetFieldString.h"

namespace {

std::vector<CReportLists::Item> ReadList(const TransactionPtr& transaction, const char* sql,
                                         const char* idColumn, const char* nameColumn) {
    // Held only by this call, so the pointer is dropped before the next list is read and before
    // the constructor commits.
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare(sql);
    statement->Execute();
    std::vector<CReportLists::Item> items;
    while (statement->Fetch())
        items.push_back(
            {GetFieldString(statement, idColumn), GetFieldString(statement, nameColumn)});
    return items;
}

} // namespace

CReportLists::CReportLists(const DatabasePtr& database) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    m_categories =
        ReadList(transaction, "select * from tbl_category order by name", "category_id", "name");
    m_units =
        ReadList(transaction, "select * from tbl_unit order by unit_name", "unit_id", "unit_name");
    m_readers =
        ReadList(transaction, "select * from tbl_term order by term_name", "term_id", "term_name");
    transaction->Commit();
}
