#pragma once

#include <ibase.h>

#include <chrono>
#include <functional>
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
    // Asked again and again while a job runs: true breaks the job off.
    using StopCheck = std::function<bool()>;

    explicit CService(std::string password = {});
    ~CService();

    CService(const CService&) = delete;
    CService& operator=(const CService&) = delete;

    void Connect();
    void Disconnect();
    bool Connected() const { return m_handle != nullptr; }

    void StartBackup(const std::string& databaseFile, const std::string& backupFile);
    // With `replace`, an existing database file is overwritten; without `buildIndexes` every
    // index is left inactive. The backup file is read here and handed to the engine piece by
    // piece, so that a stop can cut it short.
    void StartRestore(const std::string& backupFile, const std::string& databaseFile, int pageSize,
                      bool replace, bool buildIndexes = true);
    // Returns when the started job has finished; raises its failure. Once `stop` says so,
    // the job is broken off (a backup loses its connection to the database, a restore the
    // rest of its backup file) and its failure raised, unless it had already done its work.
    void Wait(const StopCheck& stop = {});
    // Whether the engine still runs a job of this service.
    bool Running();

private:
    void CheckConnected() const;
    void Start(const std::string& request);
    // Asks for one item and reads the number behind its tag: the running flag.
    ISC_LONG Query(unsigned char item, short width);
    // Hands the engine the input it asked for and reads one line of the job's output; false
    // when there was neither.
    bool Exchange();
    // Makes the job end soon: its input ends, its connection to the database is cut.
    void BreakOff();
    void CloseInput() noexcept;
    // Reads the job's output until the job has ended; returns the first failure's text.
    std::string Finish(const StopCheck& stop = {});

    const std::string m_password;
    Firebird::IService* m_handle = nullptr;
    // The database a backup reads.
    std::string m_source;
    // A restore's backup file, and how much of it the engine waits for.
    int m_input = -1;
    ISC_LONG m_inputWanted = 0;
    std::chrono::steady_clock::time_point m_lastBreakOff;
};
