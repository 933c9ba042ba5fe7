#pragma once

#include <stdexcept>

// The one failure of the ODBC layer. Its text is what the driver manager and the driver
// reported (every diagnostic record, one per line) and is what the user sees.
class COdbcException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
