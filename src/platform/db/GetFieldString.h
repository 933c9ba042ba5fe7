#pragma once

#include "platform/db/CStatement.h"

#include <QString>

#include <string>

// The named column of the current row as text (stored as UTF-8); NULL gives an empty text.
QString GetFieldString(const StatementPtr& statement, const std::string& column);
