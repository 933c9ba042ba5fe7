#pragma once

#include "platform/db/CStatement.h"
#include "registers/Reader.h"

#include <vector>

// Every reader by name, the select that ReadReaders reads.
inline constexpr char SelectReaders[] = "select * from tbl_term order by term_name";

// Runs the prepared SelectReaders and gives its rows.
std::vector<Reader> ReadReaders(const StatementPtr& select);
