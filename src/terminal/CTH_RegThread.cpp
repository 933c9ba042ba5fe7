/*
 * Stores each download in one transaction, on a message thread of its own. A start message opens
 * the transaction and prepares the call, each record message executes it, and the end message
 * commits; the handlers depend on that order. m_statement and m_transaction carry the state
 * between them under RegStoreLock. m_uncommitted, raised by PostStart and lowered at the end, lets
 * other threads wait for the writer.
 */
#include "terminal/CTH_RegThread.h"

#include "terminal/AddRegCall.h"

#include "common/AutoCS.h"
#include "common/TextConversion.h"
#include "core/CTerminalReporter.h"
#include "terminal/TerminalStatus.h"

#include <thread>

CTH_RegThread::CTH_RegThread(const DatabasePtr& database, std::recursive_mutex& regStoreLock,
                             CTerminalReporter& reporter)
    : m_database(database), m_regStoreLock(regStoreLock), m_reporter(reporter) {}

CTH_RegThread::~CTH_RegThread() {
    // Stopped here and not left to the base class: once this destructor is done, the OnMessage
    // override and the members it uses are gone.
    Stop();
}

void CTH_RegThread::PostStart(int count, bool silent) {
    // Counted in the caller's thread before the message is queued, so a WaitUntilStored right
    // after PostStart cannot miss the download.
    ++m_uncommitted;
    RegThreadMessage message;
    message.id = RegThreadMessage::WM_REG_START;
    message.count = count;
    message.silent = silent;
    Post(std::move(message));
}

void CTH_RegThread::PostRecord(std::unique_ptr<RegMessage> reg) {
    RegThreadMessage message;
    message.id = RegThreadMessage::WM_REG_RECORD;
    message.reg = std::move(reg);
    Post(std::move(message));
}

void CTH_RegThread::PostEnd() {
    RegThreadMessage message;
    message.id = RegThreadMessage::WM_REG_END;
    Post(std::move(message));
}

void CTH_RegThread::WaitUntilStored() const {
    // wait returns when the value is no longer the one passed in, so it is read again: with 2
    // downloads pending, the fall to 1 leads to another wait, and 0 ends the loop.
    for (int pending = m_uncommitted; pending > 0; pending = m_uncommitted)
        m_uncommitted.wait(pending);
}

void CTH_RegThread::OnMessage(RegThreadMessage& message) {
    switch (message.id) {
    case RegThreadMessage::WM_REG_START:
        OnStartDownload(message.count, message.silent);
        break;
    case RegThreadMessage::WM_REG_RECORD:
        OnRecord(*message.reg);
        break;
    case RegThreadMessage::WM_REG_END:
        OnEndDownload();
        break;
    }
}

void CTH_RegThread::OnStartDownload(int count, bool silent) {
    {
        AutoCS lock(&m_regStoreLock);
        m_silent = silent;
        try {
            m_transaction = CTransaction::Make(m_database);
            m_transaction->Start();
            m_statement = CStatement::Make(m_transaction);
            m_statement->Prepare(AddRegCall);
        } catch (const CDbException& error) {
            // With no statement, the records that follow are shown but not stored, and the end
            // message has nothing to commit.
            m_statement.reset();
            m_transaction.reset();
            ShowError(error, silent);
        }
    }
    m_reporter.ShowProgress(count);
}

void CTH_RegThread::OnRecord(RegMessage& message) {
    const RegRecord& record = *message.record;
    {
        AutoCS lock(&m_regStoreLock);
        // Without a statement the download's start has already reported why nothing is stored.
        if (m_statement) {
            try {
                BindRegistration(*m_statement, record, message.terminalId);
                m_statement->Set(4, static_cast<std::int32_t>(record.totaliser));
                m_statement->Execute();
            } catch (const CDbException& error) {
                ShowError(error, message.silent);
            }
        }
    }
    m_reporter.AddRow(record, message.terminalId);
    m_reporter.StepProgress();
    std::this_thread::yield();
}

void CTH_RegThread::OnEndDownload() {
    {
        AutoCS lock(&m_regStoreLock);
        try {
            if (m_transaction)
                m_transaction->Commit();
        } catch (const CDbException& error) {
            ShowError(error, m_silent);
        }
        m_statement.reset();
        m_transaction.reset();
    }
    m_reporter.HideProgress();
    // Lowered even when the commit failed, or WaitUntilStored would never return; and before
    // notify_all, because a woken waiter compares the value again.
    --m_uncommitted;
    m_uncommitted.notify_all();
    m_reporter.CommandsChanged();
}

void CTH_RegThread::ShowError(const CDbException& error, bool silent) {
    if (!silent)
        m_reporter.ShowMessage(ToWide(error.what()), MessageIcon::Error);
}
