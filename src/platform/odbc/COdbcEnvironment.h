#pragma once

#include <QString>
#include <QStringList>

#include <sql.h>

#include <memory>
#include <vector>

struct OdbcDataSource {
    QString name;
    QString driver; // the description of the data source's driver
};

// The ODBC environment (ODBC 3 behaviour) that every connection of the process shares. It
// lives while anyone holds it, so lists made after a change of the ODBC configuration files
// read them anew.
class COdbcEnvironment {
public:
    static std::shared_ptr<COdbcEnvironment> Shared();
    ~COdbcEnvironment();

    COdbcEnvironment(const COdbcEnvironment&) = delete;
    COdbcEnvironment& operator=(const COdbcEnvironment&) = delete;

    // The installed drivers' names, as the driver manager lists them.
    QStringList Drivers() const;
    // The user and system data sources.
    std::vector<OdbcDataSource> DataSources() const;

    SQLHENV Handle() const { return m_handle; }

private:
    COdbcEnvironment();

    SQLHENV m_handle = SQL_NULL_HENV;
};
