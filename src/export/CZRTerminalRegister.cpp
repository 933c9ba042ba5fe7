/*
 * Reads readers and their terminal numbers and changes the numbers through statements prepared in
 * one transaction. The lists read in it include its own uncommitted changes. CountReaders stands
 * apart: it is static, needs no register and opens and ends a transaction of its own.
 */
#include "export/CZRTerminalRegister.h"

#include "common/TextConversion.h"
#include "platform/db/GetFieldString.h"
#include "registers/ReadReaders.h"

CZRTerminalRegister::CZRTerminalRegister(const DatabasePtr& database)
    : m_transaction(database), m_selectReaders(m_transaction.Prepare(SelectReaders)),
      m_selectTerminals(m_transaction.Prepare(
          "select tbl_term_zr.term_id, tbl_term_zr.term_id_zr, tbl_term.term_name from "
          "tbl_term_zr join tbl_term on tbl_term.term_id = tbl_term_zr.term_id order by "
          "tbl_term.term_name")),
      m_addTerminal(m_transaction.Prepare("execute procedure sp_add_term_zr( ?, ? )")),
      m_deleteTerminal(m_transaction.Prepare("delete from tbl_term_zr where term_id = ?")) {}

int CZRTerminalRegister::CountReaders(const DatabasePtr& database) {
    // Local to this call, so counting neither sees nor ends the uncommitted work of a register
    // that is open on the same connection.
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr count = CStatement::Make(transaction);
    count->Prepare("select count(*) as total from tbl_term");
    count->Execute();
    std::int32_t total = 0;
    if (count->Fetch())
        count->Get("total", total);
    transaction->Commit();
    return total;
}

std::vector<Reader> CZRTerminalRegister::ReadReaders() {
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // argument, and the call would not compile.
    return ::ReadReaders(m_selectReaders);
}

std::vector<ZRTerminal> CZRTerminalRegister::ReadTerminals() {
    std::vector<ZRTerminal> terminals;
    // The query is an inner join, so a number whose reader is no longer in tbl_term is not listed.
    m_selectTerminals->Execute();
    while (m_selectTerminals->Fetch()) {
        ZRTerminal& terminal = terminals.emplace_back();
        terminal.readerId = GetFieldString(m_selectTerminals, "term_id");
        terminal.readerName = GetFieldString(m_selectTerminals, "term_name");
        m_selectTerminals->Get("term_id_zr", terminal.number);
    }
    return terminals;
}

void CZRTerminalRegister::Add(const QString& readerId, std::int32_t number) {
    m_addTerminal->Set(1, ToUtf8(readerId));
    m_addTerminal->Set(2, number);
    m_addTerminal->Execute();
}

void CZRTerminalRegister::Remove(const QString& readerId) {
    // Deleting the number of a reader that has none matches no row and passes quietly.
    m_deleteTerminal->Set(1, ToUtf8(readerId));
    m_deleteTerminal->Execute();
}

void CZRTerminalRegister::Commit() {
    m_transaction.Commit();
}

void CZRTerminalRegister::Rollback() {
    m_transaction.Rollback();
}
