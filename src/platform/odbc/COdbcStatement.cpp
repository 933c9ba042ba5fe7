/*
 * Wraps one ODBC statement handle: it prepares or directly runs SQL, binds input parameters, lists
 * tables and columns, and reads result rows as text. The connection keeps a pointer to each
 * attached statement and may end it first; from then on Handle throws, and nearly every operation
 * gets its handle there. Calls that produce a new result first close the cursor of the one before.
 * A caller then alternates Fetch with Text for the columns of that row.
 */
#include "platform/odbc/COdbcStatement.h"

#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcText.h"

#include <sqlext.h>

COdbcStatement::COdbcStatement(const COdbcConnection& connection) : m_connection(&connection) {
    if (!connection.IsOpen())
        throw COdbcException("The connection is not open");
    // A failed allocation leaves no statement handle to ask, so its diagnostics are read from the
    // connection. Attach comes last, so that a failure here leaves no pointer to a half-built
    // statement in the connection's list.
    CheckOdbc(SQLAllocHandle(SQL_HANDLE_STMT, connection.Handle(), &m_handle), SQL_HANDLE_DBC,
              connection.Handle());
    connection.Attach(*this);
}

COdbcStatement::~COdbcStatement() {
    // Null when the connection has already ended this statement; the connection may be gone by
    // then and must not be touched.
    if (m_connection)
        m_connection->Detach(*this);
    End();
}

// Can run twice, first from the connection and then from the destructor: the cleared handle makes
// the second run do nothing.
void COdbcStatement::End() {
    if (m_handle != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    m_handle = SQL_NULL_HSTMT;
    m_connection = nullptr;
}

SQLHSTMT COdbcStatement::Handle() const {
    if (m_handle == SQL_NULL_HSTMT)
        throw COdbcException("The statement's connection has been closed");
    return m_handle;
}

void COdbcStatement::Prepare(const QString& sql) {
    CloseCursor();
    Check(SQLPrepareW(Handle(), SqlText(sql), SQL_NTS));
}

void COdbcStatement::Set(int parameter, const QString& value) {
    Parameter& bound = Bound(parameter);
    // The driver gets only the addresses of the text and the indicator and reads them at
    // execution, so both live in the Parameter. New text may move the buffer, hence a fresh bind
    // on every Set. The indicator counts bytes: "abc" gives 6.
    bound.text = value.toStdU16String();
    bound.indicator = SQLLEN(bound.text.size() * sizeof(char16_t));
    // A column size of 0 is refused by some drivers, even for an empty text.
    const SQLULEN size = std::max<SQLULEN>(bound.text.size(), 1);
    Check(SQLBindParameter(Handle(), SQLUSMALLINT(parameter), SQL_PARAM_INPUT, SQL_C_WCHAR,
                           SQL_WVARCHAR, size, 0, bound.text.data(), bound.indicator,
                           &bound.indicator));
}

void COdbcStatement::Set(int parameter, std::int32_t value) {
    Parameter& bound = Bound(parameter);
    bound.number = value;
    // For a fixed-size type the driver ignores the length; the indicator only has to differ from
    // SQL_NULL_DATA.
    bound.indicator = 0;
    Check(SQLBindParameter(Handle(), SQLUSMALLINT(parameter), SQL_PARAM_INPUT, SQL_C_SLONG,
                           SQL_INTEGER, 0, 0, &bound.number, 0, &bound.indicator));
}

void COdbcStatement::Execute() {
    CloseCursor();
    const SQLRETURN result = SQLExecute(Handle());
    // A statement that touched no rows reports "no data"; that is no failure.
    if (result != SQL_NO_DATA)
        Check(result);
}

void COdbcStatement::Execute(const QString& sql) {
    CloseCursor();
    const SQLRETURN result = SQLExecDirectW(Handle(), SqlText(sql), SQL_NTS);
    if (result != SQL_NO_DATA)
        Check(result);
}

void COdbcStatement::Cancel() noexcept {
    // Tests the handle itself instead of calling Handle, whose exception would end the program in
    // a noexcept function.
    if (m_handle != SQL_NULL_HSTMT)
        SQLCancel(m_handle);
}

void COdbcStatement::Tables() {
    CloseCursor();
    // Null arguments set no filter, so system tables and other types may be listed too; narrowing
    // the list is up to the caller.
    Check(SQLTablesW(Handle(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
}

void COdbcStatement::Columns(const QString& tablePattern) {
    CloseCursor();
    Check(
        SQLColumnsW(Handle(), nullptr, 0, nullptr, 0, SqlText(tablePattern), SQL_NTS, nullptr, 0));
}

bool COdbcStatement::Fetch() {
    const SQLRETURN result = SQLFetch(Handle());
    if (result == SQL_NO_DATA)
        return false;
    Check(result);
    return true;
}

std::optional<QString> COdbcStatement::Text(int column) const {
    QString text;
    SQLWCHAR chunk[512];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result = SQLGetData(Handle(), SQLUSMALLINT(column), SQL_C_WCHAR, chunk,
                                            sizeof chunk, &indicator);
        if (result == SQL_NO_DATA)
            return text; // the last part was read with the call before
        Check(result);
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        // A longer value comes in parts, each filling the buffer but for its NUL.
        constexpr qsizetype capacity = std::size(chunk) - 1;
        // The indicator tells what was left before this call. A value of 600 units gives 600, over
        // the capacity of 511, so the loop goes on; the next call gives 89 and ends it. An unknown
        // total counts as 512 to force another round.
        const qsizetype units = indicator == SQL_NO_TOTAL
                                    ? capacity + 1
                                    : qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR)));
        text += FromSqlBuffer(chunk, units);
        if (units <= capacity)
            return text;
    }
}

COdbcStatement::Parameter& COdbcStatement::Bound(int parameter) {
    if (parameter < 1)
        throw COdbcException("Parameters are numbered from 1");
    if (m_parameters.size() < size_t(parameter))
        m_parameters.resize(parameter);
    // Each Parameter is allocated on its own, so growing the vector moves only pointers and the
    // addresses already bound stay valid.
    auto& bound = m_parameters[parameter - 1];
    if (!bound)
        bound = std::make_unique<Parameter>();
    return *bound;
}

void COdbcStatement::CloseCursor() {
    // SQL_CLOSE keeps the prepared statement and the bound parameters, and is no error when no
    // cursor is open.
    SQLFreeStmt(Handle(), SQL_CLOSE);
}

void COdbcStatement::Check(SQLRETURN result) const {
    // Must follow the failed call directly, as the next ODBC call on the handle discards its
    // diagnostics.
    CheckOdbc(result, SQL_HANDLE_STMT, m_handle);
}
