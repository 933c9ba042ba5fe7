#pragma once

#include "platform/db/CStatement.h"
#include "registers/CRegisterTransaction.h"
#include "registers/Reader.h"

#include <QString>

#include <vector>

// The reader register without its window: one transaction of its own on the connection,
// started when the register is made, in which readers are added and removed at once; Commit
// keeps the changes, Rollback drops them. Database failures are raised as CDbException.
class CReaderRegister {
public:
    explicit CReaderRegister(const DatabasePtr& database);

    CReaderRegister(const CReaderRegister&) = delete;
    CReaderRegister& operator=(const CReaderRegister&) = delete;

    // False when the transaction or a statement could not be made: nothing may run then but
    // Rollback. OpenError holds the engine's text.
    bool IsOpen() const { return m_transaction.IsOpen(); }
    const QString& OpenError() const { return m_transaction.OpenError(); }

    // Every reader by name.
    std::vector<Reader> ReadReaders();

    // False, with nothing run, when the serial number or the name is empty. A reader that is
    // stored already takes the new name.
    bool Add(const Reader& reader);
    // False when no row had the serial number any more.
    bool Remove(const Reader& reader);

    void Commit();
    void Rollback();

private:
    // Prepared in this order.
    CRegisterTransaction m_transaction;
    const StatementPtr m_selectReaders;
    const StatementPtr m_addReader;
    const StatementPtr m_deleteReader;
};
