#include "platform/db/CTransaction.h"

#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/db/EngineError.h"

#include <algorithm>

TransactionPtr CTransaction::Make(const DatabasePtr& database) {
    if (!database)
        throw CDbException("No database for the transaction");
    TransactionPtr transaction(new CTransaction(database));
    database->Attach(transaction.get());
    return transaction;
}

CTransaction::CTransaction(DatabasePtr database) : m_database(std::move(database)) {}

CTransaction::~CTransaction() {
    // Leave the connection's list first, so that a Disconnect on another thread no longer
    // reaches this object.
    m_database->Forget(this);
    if (m_handle != 0) {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &m_handle);
    }
}

void CTransaction::Start() {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle != 0)
        throw CDbException("The transaction is already started");
    static const char parameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                      isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, m_database->Handle(),
                          static_cast<unsigned short>(sizeof parameters), parameters);
    CheckStatus(status);
}

void CTransaction::Commit() {
    End(isc_commit_transaction);
}

void CTransaction::Rollback() {
    End(isc_rollback_transaction);
}

void CTransaction::End(ISC_STATUS (*end)(ISC_STATUS*, isc_tr_handle*)) {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle == 0)
        throw CDbException("The transaction is not started");
    ISC_STATUS_ARRAY status;
    end(status, &m_handle);
    CheckStatus(status);
    for (CStatement* statement : m_statements)
        statement->OnTransactionEnd();
}

bool CTransaction::Started() const {
    std::lock_guard lock(m_mutex);
    return m_handle != 0;
}

isc_tr_handle* CTransaction::Handle() {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle == 0)
        throw CDbException("The transaction is not started");
    return &m_handle;
}

void CTransaction::Attach(CStatement* statement) {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    m_statements.push_back(statement);
}

void CTransaction::Forget(CStatement* statement) {
    std::lock_guard lock(m_mutex);
    std::erase(m_statements, statement);
}

void CTransaction::Detach() {
    std::lock_guard lock(m_mutex);
    for (CStatement* statement : m_statements)
        statement->Detach();
    m_statements.clear();
    if (m_handle != 0) {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &m_handle);
        m_handle = 0;
    }
    m_detached = true;
}

void CTransaction::CheckAttached() const {
    if (m_detached)
        throw CDbException("The transaction belongs to a closed database connection");
}
