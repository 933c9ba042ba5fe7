#pragma once

#include "platform/db/CDatabase.h"

// Builds every inactive index of a database that has just been restored without them, the
// constraints' keys before the foreign keys that refer to them. It runs on a connection of its
// own, so that an end of the process cancels the index in progress (raising CDbException);
// none is built after that.
void ActivateIndexes(const std::string& path, const std::string& password);
