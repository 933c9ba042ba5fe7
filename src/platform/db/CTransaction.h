#pragma once

#include "platform/db/CDatabase.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Firebird {
class ITransaction;
}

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
    Firebird::ITransaction* Handle();
    // A statement may end the transaction or start another ("commit", "set transaction"):
    // the engine's answer to it is the transaction that now stands.
    void Follow(Firebird::ITransaction* after);
    void Attach(CStatement* statement);
    void Forget(CStatement* statement);
    // Called by the connection when it is closed.
    void Detach();

private:
    explicit CTransaction(DatabasePtr database);
    // Commits or rolls back; the engine closes the statements' cursors.
    void End(bool commit);
    void CheckAttached() const;

    const DatabasePtr m_database;
    Firebird::ITransaction* m_handle = nullptr;
    bool m_detached = false;
    mutable std::mutex m_mutex;
    std::vector<CStatement*> m_statements;
};
