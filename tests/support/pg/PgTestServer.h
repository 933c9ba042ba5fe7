#pragma once

#include <QString>

// The suite's own PostgreSQL server, which the ctest fixture "brisel_postgres" starts before
// the tests that require it (brisel_add_test(... POSTGRES)) and stops after them. It listens
// only on a Unix socket in its temporary folder; every local user may log in as "postgres"
// without a password.
namespace PgTestServer {

// The folder of the server's socket; raises std::runtime_error when the server isn't running
// (a test run outside ctest).
QString SocketFolder();

// A psqlODBC connection string for a database of the server.
QString ConnectionString(const QString& database);
// The same for a server of the same kind on the socket in another folder.
QString ConnectionString(const QString& socketFolder, const QString& database);

// Runs one statement as "postgres" in the database "postgres", with autocommit.
void Execute(const QString& sql);

} // namespace PgTestServer
