#pragma once

#include "platform/db/CStatement.h"

#include <QString>

// The own transaction of a register dialog on the shared connection, started when it is made,
// and the statements prepared on it. A failure to start or to prepare is kept instead of
// raised, so the dialog can still open, show it and refuse to run anything.
class CRegisterTransaction {
public:
    explicit CRegisterTransaction(const DatabasePtr& database);

    CRegisterTransaction(const CRegisterTransaction&) = delete;
    CRegisterTransaction& operator=(const CRegisterTransaction&) = delete;

    // Empty once anything has failed, this statement or one before it.
    StatementPtr Prepare(const char* sql);

    bool IsOpen() const { return m_open; }
    // The engine's text of the failure.
    const QString& OpenError() const { return m_openError; }

    // Raises CDbException; after a failed commit the transaction is still open.
    void Commit();
    // Only a started transaction is rolled back.
    void Rollback();

private:
    void Fail(const std::exception& error);

    bool m_open = true;
    QString m_openError;
    TransactionPtr m_transaction;
};
