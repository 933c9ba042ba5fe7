/*
 * Executes the given select afresh and turns each row into a Reader.
 */
#include "registers/ReadReaders.h"

#include "platform/db/GetFieldString.h"

std::vector<Reader> ReadReaders(const StatementPtr& select) {
    std::vector<Reader> readers;
    select->Execute();
    // The braces fill Reader in field order: name from term_name, then serial from term_id.
    while (select->Fetch())
        readers.push_back({GetFieldString(select, "term_name"), GetFieldString(select, "term_id")});
    return readers;
}
