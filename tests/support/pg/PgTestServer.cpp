/*
 * Finds the running test server through a state file and composes connection strings for it. The
 * file is read on each call, so nothing is cached between calls, and a missing file ends in an
 * exception before any connection is tried.
 */
#include "support/pg/PgTestServer.h"

#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/odbc/TestDrivers.h"

#include <QFile>

#include <stdexcept>

namespace PgTestServer {

QString SocketFolder() {
    QFile state(BRISEL_PG_STATE);
    if (!state.open(QIODevice::ReadOnly))
        throw std::runtime_error("The test PostgreSQL server is not running; run the test "
                                 "through ctest, whose fixture starts it");
    // Trimmed because a trailing line end would become part of the folder name.
    return QString::fromUtf8(state.readAll()).trimmed();
}

QString ConnectionString(const QString& database) {
    return ConnectionString(SocketFolder(), database);
}

QString ConnectionString(const QString& socketFolder, const QString& database) {
    CConnectionString text;
    text.Set("DRIVER", PostgresDriverFile());
    // A server name that is a folder makes libpq use the socket in it.
    text.Set("SERVER", socketFolder);
    // Needed even without TCP, since the port is part of the socket's file name.
    text.Set("PORT", "5432");
    text.Set("DATABASE", database);
    text.Set("UID", "postgres");
    return text.Text();
}

void Execute(const QString& sql) {
    COdbcConnection connection;
    // The maintenance database is used because PostgreSQL cannot drop the database a session is
    // connected to.
    connection.Open(ConnectionString("postgres"));
    COdbcStatement(connection).Execute(sql);
}

} // namespace PgTestServer
