#pragma once

#include <ibase.h>

#include <string>

namespace Firebird {
class IService;
}

// The engine's service manager on the local (embedded) engine, as SYSDBA: backup and
// restore of a database file. A job's failure is raised by Wait, or already by its start
// when the engine refuses the job at once: callers treat both alike. Either way the job has
// ended inside the engine when the failure is raised: a service is never left, nor the
// engine shut down, under a job that is still winding down.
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
    // Whether the engine still runs a job of this service.
    bool Running();

private:
    void CheckConnected() const;
    void Start(const std::string& request);
    // Asks for one item and reads the number behind its tag: a line's length, the running flag.
    ISC_LONG Query(unsigned char item, short width);
    // Reads one line of the job's output; false when there is none left.
    bool ReadLine();
    // Reads the job's output until the job has ended; returns the first failure's text.
    std::string Finish();

    const std::string m_password;
    Firebird::IService* m_handle = nullptr;
};
