#include "support/pg/PgTestDatabase.h"

#include "support/pg/PgTestServer.h"

#include <QUuid>

PgTestDatabase::PgTestDatabase() : m_name("test_" + QUuid::createUuid().toString(QUuid::Id128)) {
    PgTestServer::Execute("CREATE DATABASE " + m_name);
}

PgTestDatabase::~PgTestDatabase() {
    try {
        // FORCE: a connection a failed test left open must not keep the database.
        PgTestServer::Execute("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (...) {
        // The server goes with the fixture's cleanup anyway.
    }
}

QString PgTestDatabase::ConnectionString() const {
    return PgTestServer::ConnectionString(m_name);
}
