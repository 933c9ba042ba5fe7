#pragma once

#include "export/ZRTerminal.h"
#include "registers/CRegisterTransaction.h"
#include "registers/Reader.h"

#include <vector>

// The ZentraReports terminal numbers of the readers without their window: one transaction of
// its own on the connection, started when the register is made, in which numbers are given
// and taken away at once; Commit keeps the changes, Rollback drops them. Database failures
// are raised as CDbException.
class CZRTerminalRegister {
public:
    explicit CZRTerminalRegister(const DatabasePtr& database);

    CZRTerminalRegister(const CZRTerminalRegister&) = delete;
    CZRTerminalRegister& operator=(const CZRTerminalRegister&) = delete;

    // How many readers there are, read in a transaction of its own.
    static int CountReaders(const DatabasePtr& database);

    // False when the transaction or a statement could not be made: nothing may run then but
    // Rollback. OpenError holds the engine's text.
    bool IsOpen() const { return m_transaction.IsOpen(); }
    const QString& OpenError() const { return m_transaction.OpenError(); }

    // Every reader by name.
    std::vector<Reader> ReadReaders();
    // The readers that have a number, by name.
    std::vector<ZRTerminal> ReadTerminals();
    // A reader that has a number already gets the new one.
    void Add(const QString& readerId, std::int32_t number);
    void Remove(const QString& readerId);

    void Commit();
    void Rollback();

private:
    // Prepared in this order.
    CRegisterTransaction m_transaction;
    const StatementPtr m_selectReaders;
    const StatementPtr m_selectTerminals;
    const StatementPtr m_addTerminal;
    const StatementPtr m_deleteTerminal;
};
