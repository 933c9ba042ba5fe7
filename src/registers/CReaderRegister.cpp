/*
 * Keeps the reader table through three statements on one transaction: ReadReaders lists, Add and
 * Remove change rows at once, and Commit or Rollback settles them.
 */
#include "registers/CReaderRegister.h"

#include "common/TextConversion.h"
#include "registers/ReadReaders.h"

CReaderRegister::CReaderRegister(const DatabasePtr& database)
    : m_transaction(database), m_selectReaders(m_transaction.Prepare(SelectReaders)),
      m_addReader(m_transaction.Prepare("execute procedure sp_add_term( ?, ? ) ")),
      m_deleteReader(m_transaction.Prepare("delete from tbl_term where term_id = ?")) {}

std::vector<Reader> CReaderRegister::ReadReaders() {
    // The leading :: reaches the free function; without it the member of the same name would be
    // found, which takes no argument.
    return ::ReadReaders(m_selectReaders);
}

bool CReaderRegister::Add(const Reader& reader) {
    if (reader.name.isEmpty() || reader.serial.isEmpty())
        return false;
    // The procedure is given the serial first, although Reader holds the name first.
    m_addReader->Set(1, ToUtf8(reader.serial));
    m_addReader->Set(2, ToUtf8(reader.name));
    m_addReader->Execute();
    return true;
}

bool CReaderRegister::Remove(const Reader& reader) {
    m_deleteReader->Set(1, ToUtf8(reader.serial));
    m_deleteReader->Execute();
    return m_deleteReader->AffectedRows() == 1;
}

void CReaderRegister::Commit() {
    m_transaction.Commit();
}

void CReaderRegister::Rollback() {
    m_transaction.Rollback();
}
