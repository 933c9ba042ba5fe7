/*
 * Reads the column as a std::string and converts it to a QString.
 */
#include "platform/db/GetFieldString.h"

#include "common/TextConversion.h"

QString GetFieldString(const StatementPtr& statement, const std::string& column) {
    std::string value;
    statement->Get(column, value);
    return FromUtf8(value);
}
