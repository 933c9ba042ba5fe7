#pragma once

#include "support/odbc/TestOdbcSource.h"

// A database of its own on the suite's PostgreSQL server for one test, so that tests running
// side by side never see each other's tables. It is dropped again when the object goes.
class PgTestDatabase : public TestOdbcSource {
public:
    PgTestDatabase();
    ~PgTestDatabase() override;

    PgTestDatabase(const PgTestDatabase&) = delete;
    PgTestDatabase& operator=(const PgTestDatabase&) = delete;

    QString ConnectionString() const override;
    QString Driver() const override { return "PostgreSQL"; }
    const QString& Name() const { return m_name; }

private:
    QString m_name;
};
