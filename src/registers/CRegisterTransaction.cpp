/*
 * Starts a transaction and prepares statements on it, turning the first CDbException into a
 * cleared m_open and a stored text. Prepare does nothing after that, so a later failure cannot
 * overwrite the first message.
 */
#include "registers/CRegisterTransaction.h"

#include "common/TextConversion.h"
#include "platform/db/CDbException.h"

CRegisterTransaction::CRegisterTransaction(const DatabasePtr& database) {
    try {
        m_transaction = CTransaction::Make(database);
        m_transaction->Start();
    } catch (const CDbException& error) {
        Fail(error);
    }
}

void CRegisterTransaction::Fail(const std::exception& error) {
    m_open = false;
    m_openError = ToWide(error.what());
}

StatementPtr CRegisterTransaction::Prepare(const char* sql) {
    if (!m_open)
        return {};
    try {
        StatementPtr statement = CStatement::Make(m_transaction);
        statement->Prepare(sql);
        return statement;
    } catch (const CDbException& error) {
        Fail(error);
        return {};
    }
}

void CRegisterTransaction::Commit() {
    if (!m_transaction)
        throw CDbException("The transaction was not started");
    m_transaction->Commit();
}

void CRegisterTransaction::Rollback() {
    // Does not ask m_open: a failed Prepare leaves a started transaction that still has to be
    // ended, while a failed Start leaves nothing to roll back.
    if (m_transaction && m_transaction->Started())
        m_transaction->Rollback();
}
