#pragma once

#include "common/CMessageThread.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "terminal/RegThreadMessage.h"

#include <atomic>
#include <mutex>

class CTerminalReporter;

// Stores downloaded registrations through sp_Add_Reg, one transaction per download, moves
// the progress bar and hands a copy of each registration to the raw view.
class CTH_RegThread : public CMessageThread<RegThreadMessage> {
public:
    // database is the shared connection (it is reconnected by backup and restore, so each
    // download makes its transaction anew on it).
    CTH_RegThread(const DatabasePtr& database, std::recursive_mutex& regStoreLock,
                  CTerminalReporter& reporter);
    ~CTH_RegThread() override;

    // Called by the download worker. A download counts as uncommitted from PostStart until
    // the writer has handled its WM_REG_END.
    void PostStart(int count, bool silent);
    void PostRecord(std::unique_ptr<RegMessage> message);
    void PostEnd();

    bool HasUncommittedDownload() const { return m_uncommitted > 0; }
    // Returns once every download posted so far is committed. The writer never waits for
    // another thread while it holds RegStoreLock, so this ends as soon as it is done.
    void WaitUntilStored() const;

protected:
    void OnMessage(RegThreadMessage& message) override;

private:
    void OnStartDownload(int count, bool silent);
    void OnRecord(RegMessage& message);
    void OnEndDownload();
    void ShowError(const CDbException& error, bool silent);

    const DatabasePtr& m_database;
    std::recursive_mutex& m_regStoreLock;
    CTerminalReporter& m_reporter;
    std::atomic<int> m_uncommitted{0};

    TransactionPtr m_transaction;
    StatementPtr m_statement;
    bool m_silent = false;
};
