/*
 * Reads the whole of tbl_reg in one transaction and gives each row as a StoredReg, its timestamp
 * split into parts. The count comes from the same reading, so it fetches every row too.
 */
#include "support/db/StoredRegs.h"

#include "platform/db/CStatement.h"

std::vector<StoredReg> StoredRegs(const DatabasePtr& database) {
    auto transaction = CTransaction::Make(database);
    transaction->Start();
    auto statement = CStatement::Make(transaction);
    statement->Prepare("select BUTTON_ID, TERM_ID, REG_DT, REG_TOTALIZER from tbl_reg "
                       "order by REG_DT, BUTTON_ID");
    statement->Execute();
    std::vector<StoredReg> regs;
    while (statement->Fetch()) {
        StoredReg reg{};
        CTimestamp time;
        std::int32_t totaliser = -1;
        // Columns count from 1 in the order of the select list, so a change there must be matched
        // in these four calls.
        statement->Get(1, reg.mediaId);
        statement->Get(2, reg.terminalId);
        statement->Get(3, time);
        statement->Get(4, totaliser);
        reg.year = time.Year();
        reg.month = time.Month();
        reg.day = time.Day();
        reg.hour = time.Hours();
        reg.minute = time.Minutes();
        reg.second = time.Seconds();
        reg.totaliser = totaliser;
        regs.push_back(reg);
    }
    transaction->Commit();
    return regs;
}

int StoredRegCount(const DatabasePtr& database) {
    return static_cast<int>(StoredRegs(database).size());
}
