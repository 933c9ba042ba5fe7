/*
 * Runs prepared statements over the table of actions, all inside the register's one transaction.
 * Reading therefore shows actions added or removed before, even while they are uncommitted. Add
 * and Remove bind their values by position and execute at once, and the caller ends the work with
 * Commit or Rollback.
 */
#include "export/CZRActionRegister.h"

#include "common/TextConversion.h"
#include "platform/db/GetFieldString.h"

// The transaction has to be made first, since each statement is prepared through it; the member
// order in the class ensures that.
CZRActionRegister::CZRActionRegister(const DatabasePtr& database)
    : m_transaction(database), m_selectActions(m_transaction.Prepare(
                                   "select * from tbl_zr_act order by dt_from, button_id")),
      m_addAction(m_transaction.Prepare("execute procedure sp_add_zr_act(?,?,?,?)")),
      m_deleteAction(
          m_transaction.Prepare("delete from tbl_zr_act where dt_from = ? and button_id = ?")) {}

std::vector<ZRAction> CZRActionRegister::ReadActions() {
    std::vector<ZRAction> actions;
    m_selectActions->Execute();
    while (m_selectActions->Fetch()) {
        ZRAction& action = actions.emplace_back();
        m_selectActions->Get("dt_from", action.validFrom);
        action.mediaId = GetFieldString(m_selectActions, "button_id");
        m_selectActions->Get("hwact", action.code);
        action.name = GetFieldString(m_selectActions, "name");
    }
    return actions;
}

void CZRActionRegister::Add(const ZRAction& action) {
    // The procedure takes the media ID before the moment, while the delete statement in Remove
    // takes the moment first. Swapping the positions in either would bind values to the wrong
    // parameters.
    m_addAction->Set(1, ToUtf8(action.mediaId));
    m_addAction->Set(2, action.validFrom);
    m_addAction->Set(3, action.code);
    m_addAction->Set(4, ToUtf8(action.name));
    m_addAction->Execute();
}

void CZRActionRegister::Remove(const ZRAction& action) {
    m_deleteAction->Set(1, action.validFrom);
    m_deleteAction->Set(2, ToUtf8(action.mediaId));
    m_deleteAction->Execute();
}

void CZRActionRegister::Commit() {
    m_transaction.Commit();
}

void CZRActionRegister::Rollback() {
    m_transaction.Rollback();
}
