/*
 * Runs a batch of SQL in order over one connection, so a temporary table made by one statement is
 * there for the next.
 */
#include "support/odbc/TestOdbcSource.h"

#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"

void TestOdbcSource::Execute(const QStringList& statements) const {
    COdbcConnection connection;
    connection.Open(ConnectionString());
    COdbcStatement statement(connection);
    for (const QString& sql : statements)
        statement.Execute(sql);
}
