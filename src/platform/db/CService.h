#pragma once

#include <string>

namespace Firebird {
class IService;
}

// The engine's service manager on the local (embedded) engine, as SYSDBA: backup and
// restore of a database file. A job's failure is raised by Wait, or already by its start
// when the engine refuses the job at once: callers treat both alike.
class CService {
public:
    explicit CService(std::string password = {});
    ~CService();

    CService(const CService&) = delete;
    CService& operator=(const CService&) = delete;

    void Connect();
    void Disconnect();
    bool Connected() const { return m_handle != nullptr; }

    void StartBackup(const std::string& databaseFile, const std::string& backupFile);
    // With `replace`, an existing database file is overwritten.
    void StartRestore(const std::string& backupFile, const std::string& databaseFile, int pageSize,
                      bool replace);
    // Returns when the started job has finished; raises its failure.
    void Wait();

private:
    void CheckConnected() const;
    void Start(const std::string& request);

    const std::string m_password;
    Firebird::IService* m_handle = nullptr;
};
