/*
 * Runs one engine transaction at a time on a connection; m_handle is null while none is started.
 * Make registers the object with the database, and statements register here, so that an end or a
 * closing connection can be passed down to them. After Detach the object stays valid but refuses
 * work: what needs the engine throws through CheckAttached.
 */
#include "platform/db/CTransaction.h"

#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/db/Engine.h"

#include <algorithm>

namespace {

const auto kRollback = [](auto* object, auto* status) { object->rollback(status); };

} // namespace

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
    Engine::DropObject(m_handle, kRollback);
}

void CTransaction::Start() {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle != nullptr)
        throw CDbException("The transaction is already started");
    static const unsigned char parameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                               isc_tpb_wait};
    CEngineStatus status;
    // If this throws, m_handle stays null and Start may be tried again.
    m_handle = m_database->Attachment()->startTransaction(&status, sizeof parameters, parameters);
}

void CTransaction::Commit() {
    End(true);
}

void CTransaction::Rollback() {
    End(false);
}

void CTransaction::End(bool commit) {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle == nullptr)
        throw CDbException("The transaction is not started");
    // A transaction that fails to end stays started, as the engine keeps it.
    CEngineStatus status;
    if (commit)
        m_handle->commit(&status);
    else
        m_handle->rollback(&status);
    // The handle is dropped without a release, since a commit or rollback that succeeds releases
    // the interface itself.
    m_handle = nullptr;
    // The statements are told with m_mutex held; it is not recursive, so OnTransactionEnd must not
    // call back into this transaction.
    for (CStatement* statement : m_statements)
        statement->OnTransactionEnd();
}

bool CTransaction::Started() const {
    std::lock_guard lock(m_mutex);
    return m_handle != nullptr;
}

Firebird::ITransaction* CTransaction::Handle() {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    if (m_handle == nullptr)
        throw CDbException("The transaction is not started");
    // The pointer is borrowed: it goes stale once the transaction ends or is detached.
    return m_handle;
}

void CTransaction::Follow(Firebird::ITransaction* after) {
    std::lock_guard lock(m_mutex);
    // The same interface means that the statement left the transaction as it was.
    if (after == m_handle)
        return;
    // The engine has let go of the ended transaction's interface itself.
    m_handle = after;
    if (after == nullptr)
        for (CStatement* statement : m_statements)
            statement->OnTransactionEnd();
}

void CTransaction::Attach(CStatement* statement) {
    std::lock_guard lock(m_mutex);
    CheckAttached();
    m_statements.push_back(statement);
}

// No CheckAttached here: a statement may leave after the connection has closed, when the list is
// already empty.
void CTransaction::Forget(CStatement* statement) {
    std::lock_guard lock(m_mutex);
    std::erase(m_statements, statement);
}

void CTransaction::Detach() {
    std::lock_guard lock(m_mutex);
    // The statements let go before the rollback. Their Detach must not call Forget, which would
    // wait for the mutex held here.
    for (CStatement* statement : m_statements)
        statement->Detach();
    m_statements.clear();
    Engine::DropObject(m_handle, kRollback);
    m_detached = true;
}

// Call with m_mutex held, as it reads m_detached without locking.
void CTransaction::CheckAttached() const {
    if (m_detached)
        throw CDbException("The transaction belongs to a closed database connection");
}
