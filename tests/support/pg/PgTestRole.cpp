/*
 * Creates a uniquely named login role on the test server and drops it in the destructor, which
 * swallows errors because it must not throw. LogIn rewrites a connection string to use the role.
 */
#include "support/pg/PgTestRole.h"

#include "platform/odbc/CConnectionString.h"
#include "support/pg/PgTestServer.h"

#include <QUuid>

namespace {

// Doubles inner quotes: it's becomes 'it''s'.
QString Literal(QString text) {
    return '\'' + text.replace('\'', "''") + '\'';
}

} // namespace

PgTestRole::PgTestRole(const QString& password)
    : m_name("role_" + QUuid::createUuid().toString(QUuid::Id128)), m_password(password) {
    // Id128 gives 32 hex digits without braces or hyphens, so the name needs no quoting. The group
    // role must exist already.
    PgTestServer::Execute("CREATE ROLE " + m_name +
                          " LOGIN SUPERUSER IN ROLE brisel_password_login PASSWORD " +
                          Literal(password));
}

PgTestRole::~PgTestRole() {
    try {
        PgTestServer::Execute("DROP ROLE IF EXISTS " + m_name);
    } catch (...) {
        // The server goes with the fixture's cleanup anyway.
    }
}

QString PgTestRole::LogIn(const QString& connectionString, const QString& password) const {
    CConnectionString text(connectionString);
    text.Set("UID", m_name);
    text.Set("PWD", password);
    return text.Text();
}
