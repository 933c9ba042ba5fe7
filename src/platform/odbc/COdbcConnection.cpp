/*
 * Owns one ODBC connection handle and offers catalog lists, identifier quoting and transactions on
 * it. Open must succeed first; the operations that need the source throw through CheckOpen
 * otherwise. The catalog lists are read through short-lived COdbcStatement objects, and
 * m_statements holds the statements that Close has to end before it disconnects. A transaction is
 * a spell with autocommit off, and m_inTransaction records it so that Close can roll it back.
 */
#include "platform/odbc/COdbcConnection.h"

#include "platform/odbc/COdbcEnvironment.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcText.h"

#include <sqlext.h>

#include <utility>

namespace {

// Columns of the catalog result sets.
constexpr int kTableNameColumn = 3;
constexpr int kTableTypeColumn = 4;
// The same position as the table type, but in the result set of Columns, not of Tables.
constexpr int kColumnNameColumn = 4;

} // namespace

COdbcConnection::COdbcConnection() : m_environment(COdbcEnvironment::Shared()) {
    // When the allocation fails there is no connection handle to ask, so the error is read from
    // the environment.
    CheckOdbc(SQLAllocHandle(SQL_HANDLE_DBC, m_environment->Handle(), &m_handle), SQL_HANDLE_ENV,
              m_environment->Handle());
}

COdbcConnection::~COdbcConnection() {
    // ODBC does not free a handle that is still connected, so Close comes first.
    Close();
    SQLFreeHandle(SQL_HANDLE_DBC, m_handle);
}

void COdbcConnection::Open(const QString& connectionString, int loginTimeout) {
    if (m_connected)
        throw COdbcException("The connection is already open");
    // The number travels in the pointer argument itself. It must be set before SQLDriverConnectW,
    // the call it limits.
    CheckOdbc(SQLSetConnectAttrW(m_handle, SQL_ATTR_LOGIN_TIMEOUT,
                                 reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeout)), 0),
              SQL_HANDLE_DBC, m_handle);
    CheckOdbc(SQLDriverConnectW(m_handle, nullptr, SqlText(connectionString), SQL_NTS, nullptr, 0,
                                nullptr, SQL_DRIVER_NOPROMPT),
              SQL_HANDLE_DBC, m_handle);
    // Set only after the log-in succeeded, so a failed Open can be repeated, but before Info, so
    // that Close still disconnects if Info throws.
    m_connected = true;
    // A source without identifier quoting reports a single space; trimmed, it becomes the empty
    // text that QuoteIdentifier tests for.
    m_quote = Info(SQL_IDENTIFIER_QUOTE_CHAR).trimmed();
}

// The list is emptied before the walk, so a Detach during it can't change the vector being walked.
void COdbcConnection::Close() {
    // A statement's handle must go before the connection's is disconnected.
    for (COdbcStatement* statement : std::exchange(m_statements, {}))
        statement->End();
    if (!m_connected)
        return;
    // ODBC refuses to disconnect while a transaction is open, so it is rolled back first.
    if (m_inTransaction)
        SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_ROLLBACK);
    m_inTransaction = false;
    SQLDisconnect(m_handle);
    m_connected = false;
}

QString COdbcConnection::DriverName() const {
    CheckOpen();
    return Info(SQL_DRIVER_NAME);
}

QString COdbcConnection::QuoteIdentifier(const QString& name) const {
    CheckOpen();
    if (m_quote.isEmpty())
        return name;
    QString quoted = name;
    // Inner quotes are doubled before the outer ones go on: with " as the quote character, a"b
    // becomes "a""b".
    quoted.replace(m_quote, m_quote + m_quote);
    return m_quote + quoted + m_quote;
}

QStringList COdbcConnection::TablesAndViews() const {
    CheckOpen();
    // SQLite's driver lists the engine's own bookkeeping tables (sqlite_sequence and the
    // like, names no user table may take) as plain tables.
    const bool sqlite = Info(SQL_DBMS_NAME) == "SQLite";
    COdbcStatement statement(*this);
    statement.Tables();
    QStringList names;
    while (statement.Fetch()) {
        // A NULL name or type reads as empty, and a row with an empty type is left out below.
        const QString name = statement.Text(kTableNameColumn).value_or(QString());
        const QString type = statement.Text(kTableTypeColumn).value_or(QString());
        if ((type == "TABLE" || type == "VIEW") && !(sqlite && name.startsWith("sqlite_")))
            names << name;
    }
    return names;
}

QStringList COdbcConnection::Columns(const QString& table) const {
    CheckOpen();
    COdbcStatement statement(*this);
    // The driver takes the name as a search pattern, in which "_" matches any one character:
    // unescaped, my_table would also match my1table.
    statement.Columns(EscapedPattern(table));
    QStringList names;
    while (statement.Fetch()) {
        // A driver that can't escape patterns lists look-alike tables too: keep exact matches.
        if (statement.Text(kTableNameColumn) == table)
            names << statement.Text(kColumnNameColumn).value_or(QString());
    }
    return names;
}

void COdbcConnection::BeginTransaction() {
    CheckOpen();
    if (m_inTransaction)
        throw COdbcException("A transaction is already open");
    CheckOdbc(SQLSetConnectAttrW(m_handle, SQL_ATTR_AUTOCOMMIT,
                                 reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER),
              SQL_HANDLE_DBC, m_handle);
    // Reached only when the driver accepted the mode, so a failed begin leaves no transaction to
    // end.
    m_inTransaction = true;
}

void COdbcConnection::Commit() {
    EndTransaction(SQL_COMMIT);
}

void COdbcConnection::Rollback() {
    EndTransaction(SQL_ROLLBACK);
}

void COdbcConnection::EndTransaction(SQLSMALLINT completion) {
    CheckOpen();
    if (!m_inTransaction)
        throw COdbcException("No transaction is open");
    // If this throws, m_inTransaction stays true, and the caller can still roll back, or Close
    // will.
    CheckOdbc(SQLEndTran(SQL_HANDLE_DBC, m_handle, completion), SQL_HANDLE_DBC, m_handle);
    m_inTransaction = false;
    // The transaction has ended as asked: a failure to return to autocommit must not report a
    // commit as failed, or the caller would send the same work again. The next BeginTransaction
    // sets the mode anew.
    SQLSetConnectAttrW(m_handle, SQL_ATTR_AUTOCOMMIT,
                       reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), SQL_IS_UINTEGER);
}

// Const because the const catalog methods make statements too; the list is mutable for that
// reason.
void COdbcConnection::Attach(COdbcStatement& statement) const {
    m_statements.push_back(&statement);
}

void COdbcConnection::Detach(COdbcStatement& statement) const {
    std::erase(m_statements, &statement);
}

void COdbcConnection::CheckOpen() const {
    if (!m_connected)
        throw COdbcException("The connection is not open");
}

QString COdbcConnection::Info(SQLUSMALLINT type) const {
    SQLWCHAR text[64];
    SQLSMALLINT bytes = 0;
    CheckOdbc(SQLGetInfoW(m_handle, type, text, sizeof text, &bytes), SQL_HANDLE_DBC, m_handle);
    // ODBC gives the length in bytes, not characters: with a two-byte SQLWCHAR, 20 bytes make 10
    // characters.
    return FromSqlBuffer(text, bytes / SQLSMALLINT(sizeof(SQLWCHAR)));
}

QString COdbcConnection::EscapedPattern(const QString& name) const {
    const QString escape = Info(SQL_SEARCH_PATTERN_ESCAPE);
    if (escape.isEmpty())
        return name;
    QString pattern;
    for (const QChar c : name) {
        // The escape character is itself escaped. With "\" as the escape, my_table becomes
        // my\_table.
        if (c == '_' || c == '%' || QString(c) == escape)
            pattern += escape;
        pattern += c;
    }
    return pattern;
}
