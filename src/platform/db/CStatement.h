#pragma once

#include "platform/db/CMessage.h"
#include "platform/db/CTimestamp.h"
#include "platform/db/CTransaction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Firebird {
class IResultSet;
class IStatement;
} // namespace Firebird

class CStatement;
using StatementPtr = std::shared_ptr<CStatement>;

// A SQL statement run in one transaction. Parameters are set by position from 1 and keep
// their values between executions; columns are read by position from 1 or by name (case
// does not matter). After a select, Fetch moves to each row in turn; after
// "execute procedure" the outputs are readable at once. Get leaves the target unchanged and
// returns true when the column is NULL.
class CStatement {
public:
    static StatementPtr Make(const TransactionPtr& transaction);
    ~CStatement();

    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    void Prepare(const std::string& sql);
    void Execute();
    // Runs a statement that takes no parameters and returns no rows, without preparing it.
    void ExecuteImmediate(const std::string& sql);
    // False after the last row.
    bool Fetch();
    // How many rows the last Execute of an insert, update or delete changed.
    int AffectedRows() const;

    void Set(int parameter, const std::string& value);
    void Set(int parameter, std::int32_t value);
    void Set(int parameter, const CTimestamp& value);

    int Columns() const;
    bool IsNull(int column) const;
    bool IsNull(const std::string& column) const;
    bool Get(int column, std::string& value) const;
    bool Get(int column, std::int32_t& value) const;
    bool Get(int column, CTimestamp& value) const;
    bool Get(const std::string& column, std::string& value) const;
    bool Get(const std::string& column, std::int32_t& value) const;
    bool Get(const std::string& column, CTimestamp& value) const;

    const TransactionPtr& Transaction() const { return m_transaction; }

    // Called by the transaction: its end closes any open cursor; a closed connection
    // frees the statement for good.
    void OnTransactionEnd();
    void Detach();

private:
    // A parameter's value in its own type; the engine converts it to the parameter's.
    struct Value {
        bool set = false;
        unsigned type = 0;
        unsigned charSet = 0;
        std::string bytes;
    };

    explicit CStatement(TransactionPtr transaction);
    void Free();
    void CloseCursor();
    void CheckUsable() const;
    void CheckPrepared() const;
    void SetValue(int parameter, unsigned type, const void* bytes, std::size_t size);
    CMessage Parameters();
    const CMessage::Field& Column(int column) const;
    int ColumnIndex(const std::string& name) const;

    const TransactionPtr m_transaction;
    Firebird::IStatement* m_handle = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
    bool m_detached = false;
    unsigned m_type = 0;
    bool m_hasRow = false;
    CMessage m_parameterLayout; // as the engine describes the parameters
    std::vector<Value> m_values;
    std::unique_ptr<CMessage> m_columns; // the current row
};
