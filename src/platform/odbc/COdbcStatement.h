#pragma once

#include <QString>

#include <sql.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class COdbcConnection;

// A statement on an open connection, ended by the connection when it closes: any use after
// that raises COdbcException. Parameters are set by position from 1 and stay bound
// between executions; executing again first closes the result set of the run before, so a
// prepared call can run once per row. Columns are read by position from 1, each at most once
// per row and in increasing order (the drivers' rule for unbound columns).
class COdbcStatement {
public:
    explicit COdbcStatement(const COdbcConnection& connection);
    ~COdbcStatement();

    COdbcStatement(const COdbcStatement&) = delete;
    COdbcStatement& operator=(const COdbcStatement&) = delete;

    void Prepare(const QString& sql);
    void Set(int parameter, const QString& value);
    void Set(int parameter, std::int32_t value);
    // Runs the prepared statement.
    void Execute();
    // Runs the text at once, with whatever parameters are set.
    void Execute(const QString& sql);

    // The catalog lists: every table of the source, and the columns of the tables whose
    // names match the pattern (with "_" and "%" as pattern characters).
    void Tables();
    void Columns(const QString& tablePattern);

    // Stops, from any thread, the call in progress on the statement: it fails there with the
    // driver's error. With no call in progress nothing happens.
    void Cancel() noexcept;

    // False after the last row.
    bool Fetch();
    // Nothing when the value is NULL.
    std::optional<QString> Text(int column) const;

private:
    friend class COdbcConnection;
    // Frees the handle; the connection calls it before it disconnects.
    void End();
    SQLHSTMT Handle() const;

    struct Parameter {
        std::u16string text;
        SQLINTEGER number = 0;
        SQLLEN indicator = 0;
    };

    Parameter& Bound(int parameter);
    void CloseCursor();
    void Check(SQLRETURN result) const;

    const COdbcConnection* m_connection;
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    std::vector<std::unique_ptr<Parameter>> m_parameters;
};
