#pragma once

#include <QString>

// A login role of the suite's PostgreSQL server whose password the server checks, a superuser
// so that it may do whatever the test's other connections do. It is dropped again when the
// object goes.
class PgTestRole {
public:
    explicit PgTestRole(const QString& password);
    ~PgTestRole();

    PgTestRole(const PgTestRole&) = delete;
    PgTestRole& operator=(const PgTestRole&) = delete;

    // `connectionString` logging in as this role with `password`.
    QString LogIn(const QString& connectionString, const QString& password) const;
    QString LogIn(const QString& connectionString) const {
        return LogIn(connectionString, m_password);
    }

private:
    QString m_name;
    QString m_password;
};
