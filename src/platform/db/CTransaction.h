#pragma once

#include "platform/db/CDatabase.h"

#include <ibase.h>

#include <memory>
#include <mutex>
#include <vector>

class CStatement;
class CTransaction;
using TransactionPtr = std::shared_ptr<CTransaction>;

// A transaction on a shared connection, read-write, concurrency isolation, waiting on lock
// conflicts. It can be started again after each commit or rollback. Releasing a started
// transaction rolls it back.
class CTransaction {
public:
    static TransactionPtr Make(const DatabasePtr& database);
    ~CTransaction();

    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    void Start();
    void Commit();
    void Rollback();
    bool Started() const;

    const DatabasePtr& Database() const { return m_database; }

    // For the layer's own classes.
    isc_tr_handle* Handle();
    void Attach(CStatement* statement);
    void Forget(CStatement* statement);
    // Called by the connection when it is closed.
    void Detach();

private:
    explicit CTransaction(DatabasePtr database);
    // Commits or rolls back; the engine closes the statements' cursors.
    void End(ISC_STATUS (*end)(ISC_STATUS*, isc_tr_handle*));
    void CheckAttached() const;

    const DatabasePtr m_database;
    isc_tr_handle m_handle = 0;
    bool m_detached = false;
    mutable std::mutex m_mutex;
    std::vector<CStatement*> m_statements;
};
