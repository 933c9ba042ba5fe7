#pragma once

#include "export/ZRAction.h"
#include "registers/CRegisterTransaction.h"

#include <vector>

// The action media of ZentraReports without their window: one transaction of its own on the
// connection, started when the register is made, in which actions are added and removed at
// once; Commit keeps the changes, Rollback drops them. Database failures are raised as
// CDbException.
class CZRActionRegister {
public:
    explicit CZRActionRegister(const DatabasePtr& database);

    CZRActionRegister(const CZRActionRegister&) = delete;
    CZRActionRegister& operator=(const CZRActionRegister&) = delete;

    // False when the transaction or a statement could not be made: nothing may run then but
    // Rollback. OpenError holds the engine's text.
    bool IsOpen() const { return m_transaction.IsOpen(); }
    const QString& OpenError() const { return m_transaction.OpenError(); }

    // Every action by valid-from, then media ID.
    std::vector<ZRAction> ReadActions();
    // The media ID as the entry rule completed it. The medium's action from the same moment
    // takes the new code and name.
    void Add(const ZRAction& action);
    // The medium's action from that moment.
    void Remove(const ZRAction& action);

    void Commit();
    void Rollback();

private:
    // Prepared in this order.
    CRegisterTransaction m_transaction;
    const StatementPtr m_selectActions;
    const StatementPtr m_addAction;
    const StatementPtr m_deleteAction;
};
