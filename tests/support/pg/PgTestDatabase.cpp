#include "support/pg/PgTestDatabase.h"

#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/pg/PgTestServer.h"

#include <QUuid>

namespace {

void RunOnServer(const QString& sql) {
    COdbcConnection connection;
    connection.Open(PgTestServer::ConnectionString("postgres"));
    COdbcStatement(connection).Execute(sql);
}

} // namespace

PgTestDatabase::PgTestDatabase() : m_name("test_" + QUuid::createUuid().toString(QUuid::Id128)) {
    RunOnServer("CREATE DATABASE " + m_name);
}

PgTestDatabase::~PgTestDatabase() {
    try {
        // FORCE: a connection a failed test left open must not keep the database.
        RunOnServer("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (...) {
        // The server goes with the fixture's cleanup anyway.
    }
}

QString PgTestDatabase::ConnectionString() const {
    return PgTestServer::ConnectionString(m_name);
}
