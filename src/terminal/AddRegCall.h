#pragma once

#include "platform/db/CStatement.h"
#include "terminal/RegRecord.h"

#include <QString>

// The registration store's procedure. A records file holds no totaliser, so its import
// leaves the last parameter out.
inline constexpr const char* AddRegCall = "execute procedure sp_Add_Reg( ?, ?, ?, ? )";
inline constexpr const char* AddRegCallWithoutTotaliser = "execute procedure sp_Add_Reg( ?, ?, ? )";

// Sets the registration time, the media ID and the terminal ID of either call.
void BindRegistration(CStatement& statement, const RegRecord& record, const QString& terminalId);
