#pragma once

#include "platform/db/CDatabase.h"

class CDocUi;
class CLog;

// Deletes every stored registration once the user has answered Yes, and logs it. A failure is
// shown and deletes nothing.
void DeleteAllRegistrations(CDocUi& ui, CLog& log, const DatabasePtr& database);
