#pragma once

#include <QString>

#include <sql.h>

// Every diagnostic record of the handle, one message per line.
QString OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle);

// Raises COdbcException with the handle's diagnostics when the call did not succeed.
void CheckOdbc(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle);
