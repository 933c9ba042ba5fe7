#pragma once

#include <QString>
#include <QStringList>

// A data source of its own for one test, reached through the ODBC layer with a real driver.
class TestOdbcSource {
public:
    virtual ~TestOdbcSource() = default;

    virtual QString ConnectionString() const = 0;
    // The driver's name in test output.
    virtual QString Driver() const = 0;

    // Runs each statement at once on a connection of its own, with autocommit.
    void Execute(const QStringList& statements) const;
};
