#pragma once

#include <QString>
#include <QStringList>

#include <sql.h>

#include <memory>
#include <vector>

class COdbcEnvironment;
class COdbcStatement;

// One connection to an ODBC data source, opened with a connection string as the drivers
// define them (DRIVER=...;DATABASE=... or DSN=...). Identifiers are delimited with the
// source's own quote character; the catalog lists are read with pattern characters escaped
// and kept to exact matches. Closing the connection ends the statements made on it first, so
// that the order in which the objects go does not matter; a statement used after that raises.
class COdbcConnection {
public:
    // Seconds a log-in may take, so that an unreachable server can't hang a window for minutes.
    static constexpr int DefaultLoginTimeout = 15;

    COdbcConnection();
    // Ends the statements, rolls back an open transaction and disconnects.
    ~COdbcConnection();

    COdbcConnection(const COdbcConnection&) = delete;
    COdbcConnection& operator=(const COdbcConnection&) = delete;

    void Open(const QString& connectionString, int loginTimeout = DefaultLoginTimeout);
    void Close();
    bool IsOpen() const { return m_connected; }
    // The file name of the driver in use, such as "psqlodbcw.so".
    QString DriverName() const;

    // The name as a delimited identifier: in the source's quote characters, each quote
    // character inside doubled. A source that has no quote character gets the name as it is.
    QString QuoteIdentifier(const QString& name) const;

    // The names of the source's tables and views (of the types "TABLE" and "VIEW" exactly),
    // in the order the source lists them.
    QStringList TablesAndViews() const;
    // The column names of the table or view named exactly `table`, in their order.
    QStringList Columns(const QString& table) const;

    // Autocommit off until Commit or Rollback end the transaction (SQLEndTran).
    void BeginTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    SQLHDBC Handle() const { return m_handle; }

private:
    friend class COdbcStatement;
    // Kept by the statements made on the connection, from their start to their end.
    void Attach(COdbcStatement& statement) const;
    void Detach(COdbcStatement& statement) const;

    void CheckOpen() const;
    void EndTransaction(SQLSMALLINT completion);
    QString Info(SQLUSMALLINT type) const;
    QString EscapedPattern(const QString& name) const;

    std::shared_ptr<COdbcEnvironment> m_environment;
    SQLHDBC m_handle = SQL_NULL_HDBC;
    bool m_connected = false;
    bool m_inTransaction = false;
    QString m_quote;
    // The statements now made on the connection; the list is not part of its value.
    mutable std::vector<COdbcStatement*> m_statements;
};
