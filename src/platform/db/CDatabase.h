#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Firebird {
class IAttachment;
}

class CDatabase;
class CTransaction;
using DatabasePtr = std::shared_ptr<CDatabase>;

// One connection to a database file on the embedded engine (empty server name), always as
// SYSDBA and without a connection character set: callers convert texts to UTF-8 themselves.
// The handle is shared: transactions and statements keep it alive, and the connection is
// closed when the last of them is released. One connection carries transactions of several
// threads at once.
class CDatabase {
public:
    static DatabasePtr Make(std::string path, std::string password = {});
    ~CDatabase();

    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Creates a new database file and stays connected to it.
    void Create();
    void Connect();
    // Rolls back every started transaction made on this connection and detaches every
    // transaction and statement made on it: they can't be used afterwards, even after Connect.
    void Disconnect();
    bool Connected() const;

    // Another connection to the same file with the same password, not yet connected: work
    // on it can be cancelled without touching anybody else's.
    DatabasePtr NewConnection() const;
    // Cancels, from any thread, the engine call in progress on this connection: it raises the
    // engine's "operation was cancelled" there. With no call in progress nothing happens.
    void Cancel() noexcept;

    // Ends the embedded engine before the process exits: a service thread still winding
    // down would otherwise crash the exit handlers that unload the engine. Call it once,
    // when the last connection is gone.
    static void ShutdownEngine();

    const std::string& Path() const { return m_path; }
    // The one the program was given at its start; the engine's services need it too.
    const std::string& Password() const { return m_password; }

    // For the layer's own classes; raises CDbException when not connected.
    Firebird::IAttachment* Attachment();
    void Attach(CTransaction* transaction);
    void Forget(CTransaction* transaction);

private:
    CDatabase(std::string path, std::string password);
    std::string ConnectionParameters() const;

    const std::string m_path;
    const std::string m_password;
    // Read without the mutex by transactions that hold their own: the connection takes the
    // two in the other order when it closes.
    std::atomic<Firebird::IAttachment*> m_attachment = nullptr;
    std::mutex m_mutex;
    std::vector<CTransaction*> m_transactions;
};
