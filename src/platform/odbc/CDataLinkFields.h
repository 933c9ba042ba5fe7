#pragma once

#include <QString>

// What the connection dialog shows of an ODBC connection string: a driver or a data source
// name, the values of the fields the dialog has for it, and every other attribute as text.
// A file-based driver (SQLite) takes a database file; any other driver a server, port,
// database, user and password; a data source a user and password.
class CDataLinkFields {
public:
    enum class Kind { Driver, DataSource };

    static CDataLinkFields FromConnectionString(const QString& text);
    QString ConnectionString() const;

    static bool IsFileDriver(const QString& driver);
    bool UsesFile() const { return kind == Kind::Driver && IsFileDriver(driver); }
    bool UsesServer() const { return kind == Kind::Driver && !IsFileDriver(driver); }
    bool UsesLogin() const { return !UsesFile(); }

    Kind kind = Kind::Driver;
    QString driver;
    QString dataSource;
    QString file;
    QString server;
    QString port;
    QString database;
    QString user;
    QString password;
    QString options; // "KEY=value;..."
};
