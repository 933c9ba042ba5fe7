#include "platform/db/CStatement.h"

#include "platform/db/CDbException.h"
#include "platform/db/EngineError.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <limits>
#include <strings.h>

namespace {

const unsigned short kDialect = 3;

short BaseType(const XSQLVAR& var) {
    return static_cast<short>(var.sqltype & ~1);
}

std::string Name(const XSQLVAR& var) {
    return std::string(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
}

ISC_TIMESTAMP Encode(const CTimestamp& value) {
    std::tm parts{};
    parts.tm_year = value.Year() - 1900;
    parts.tm_mon = value.Month() - 1;
    parts.tm_mday = value.Day();
    parts.tm_hour = value.Hours();
    parts.tm_min = value.Minutes();
    parts.tm_sec = value.Seconds();
    ISC_TIMESTAMP encoded;
    isc_encode_timestamp(&parts, &encoded);
    encoded.timestamp_time += static_cast<ISC_TIME>(value.TenThousandths());
    return encoded;
}

CTimestamp Decode(const ISC_TIMESTAMP& encoded) {
    std::tm parts{};
    isc_decode_timestamp(&encoded, &parts);
    return CTimestamp(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                      parts.tm_min, parts.tm_sec,
                      static_cast<int>(encoded.timestamp_time % ISC_TIME_SECONDS_PRECISION));
}

} // namespace

struct CStatement::Area {
    explicit Area(int count)
        : storage((XSQLDA_LENGTH(count) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)),
          buffers(static_cast<std::size_t>(count)), indicators(static_cast<std::size_t>(count)) {
        Sqlda()->version = SQLDA_VERSION1;
        Sqlda()->sqln = static_cast<short>(count);
    }

    XSQLDA* Sqlda() { return reinterpret_cast<XSQLDA*>(storage.data()); }
    const XSQLDA* Sqlda() const { return reinterpret_cast<const XSQLDA*>(storage.data()); }
    // The statement's own count when it is passed to the engine; none is passed as null.
    XSQLDA* ForEngine() { return Sqlda()->sqld > 0 ? Sqlda() : nullptr; }
    XSQLVAR& Var(int index) { return Sqlda()->sqlvar[index]; }
    const XSQLVAR& Var(int index) const { return Sqlda()->sqlvar[index]; }

    // Points the variable at a buffer of its own and at its NULL indicator.
    char* Bind(int index, short type, std::size_t size) {
        auto& buffer = buffers[static_cast<std::size_t>(index)];
        buffer.assign(size, '\0');
        XSQLVAR& var = Var(index);
        var.sqltype = static_cast<short>(type | 1);
        var.sqldata = buffer.data();
        var.sqlind = &indicators[static_cast<std::size_t>(index)];
        *var.sqlind = 0;
        return buffer.data();
    }

    std::vector<std::max_align_t> storage;
    std::vector<std::vector<char>> buffers;
    std::vector<short> indicators;
};

StatementPtr CStatement::Make(const TransactionPtr& transaction) {
    if (!transaction)
        throw CDbException("No transaction for the statement");
    StatementPtr statement(new CStatement(transaction));
    transaction->Attach(statement.get());
    return statement;
}

CStatement::CStatement(TransactionPtr transaction) : m_transaction(std::move(transaction)) {}

CStatement::~CStatement() {
    m_transaction->Forget(this);
    Free();
}

void CStatement::Free() {
    if (m_handle != 0) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &m_handle, DSQL_drop);
        m_handle = 0;
    }
    m_cursorOpen = false;
    m_hasRow = false;
    m_parameters.reset();
    m_columns.reset();
}

void CStatement::CheckUsable() const {
    if (m_detached)
        throw CDbException("The statement belongs to a closed database connection");
}

void CStatement::CheckPrepared() const {
    CheckUsable();
    if (!m_columns)
        throw CDbException("The statement is not prepared");
}

void CStatement::Prepare(const std::string& sql) {
    CheckUsable();
    if (sql.find('\0') != std::string::npos)
        throw CDbException("The statement text contains a NUL character");
    Free();
    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, m_transaction->Database()->Handle(), &m_handle);
    CheckStatus(status);

    auto columns = std::make_unique<Area>(16);
    isc_dsql_prepare(status, m_transaction->Handle(), &m_handle, 0, sql.c_str(), kDialect,
                     columns->Sqlda());
    CheckStatus(status);
    if (columns->Sqlda()->sqld > columns->Sqlda()->sqln) {
        columns = std::make_unique<Area>(columns->Sqlda()->sqld);
        isc_dsql_describe(status, &m_handle, kDialect, columns->Sqlda());
        CheckStatus(status);
    }
    for (int i = 0; i < columns->Sqlda()->sqld; ++i) {
        const XSQLVAR& var = columns->Var(i);
        const auto length = static_cast<std::size_t>(var.sqllen);
        columns->Bind(i, BaseType(var), BaseType(var) == SQL_VARYING ? length + 2 : length);
    }

    static const char request[] = {isc_info_sql_stmt_type};
    char answer[16];
    isc_dsql_sql_info(status, &m_handle, sizeof request, request, sizeof answer, answer);
    CheckStatus(status);
    const short length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    m_type = static_cast<int>(isc_vax_integer(answer + 3, length));

    auto parameters = std::make_unique<Area>(8);
    isc_dsql_describe_bind(status, &m_handle, kDialect, parameters->Sqlda());
    CheckStatus(status);
    if (parameters->Sqlda()->sqld > parameters->Sqlda()->sqln) {
        parameters = std::make_unique<Area>(parameters->Sqlda()->sqld);
        isc_dsql_describe_bind(status, &m_handle, kDialect, parameters->Sqlda());
        CheckStatus(status);
    }
    m_parameterSet.assign(static_cast<std::size_t>(parameters->Sqlda()->sqld), false);
    m_parameters = std::move(parameters);
    m_columns = std::move(columns);
}

void CStatement::Execute() {
    CheckPrepared();
    for (std::size_t i = 0; i < m_parameterSet.size(); ++i)
        if (!m_parameterSet[i])
            throw CDbException("Parameter " + std::to_string(i + 1) + " has no value");
    ISC_STATUS_ARRAY status;
    if (m_cursorOpen) {
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        m_cursorOpen = false;
        CheckStatus(status);
    }
    m_hasRow = false;
    if (m_type == isc_info_sql_stmt_exec_procedure) {
        isc_dsql_execute2(status, m_transaction->Handle(), &m_handle, kDialect,
                          m_parameters->ForEngine(), m_columns->ForEngine());
        CheckStatus(status);
        m_hasRow = m_columns->Sqlda()->sqld > 0;
        return;
    }
    isc_dsql_execute(status, m_transaction->Handle(), &m_handle, kDialect,
                     m_parameters->ForEngine());
    CheckStatus(status);
    m_cursorOpen = m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

void CStatement::ExecuteImmediate(const std::string& sql) {
    CheckUsable();
    if (sql.find('\0') != std::string::npos)
        throw CDbException("The statement text contains a NUL character");
    ISC_STATUS_ARRAY status;
    isc_dsql_execute_immediate(status, m_transaction->Database()->Handle(), m_transaction->Handle(),
                               0, sql.c_str(), kDialect, nullptr);
    CheckStatus(status);
}

bool CStatement::Fetch() {
    CheckPrepared();
    if (!m_cursorOpen)
        throw CDbException("The statement has no open result set");
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, kDialect, m_columns->Sqlda());
    if (result == 100) {
        m_hasRow = false;
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        m_cursorOpen = false;
        CheckStatus(status);
        return false;
    }
    CheckStatus(status);
    m_hasRow = true;
    return true;
}

void CStatement::OnTransactionEnd() {
    // The engine closes the cursors of an ended transaction itself.
    m_cursorOpen = false;
}

void CStatement::Detach() {
    Free();
    m_detached = true;
}

XSQLVAR& CStatement::Parameter(int parameter) {
    CheckPrepared();
    if (parameter < 1 || parameter > m_parameters->Sqlda()->sqld)
        throw CDbException("Parameter " + std::to_string(parameter) + " does not exist");
    m_parameterSet[static_cast<std::size_t>(parameter - 1)] = true;
    return m_parameters->Var(parameter - 1);
}

// Values go to the engine in their own types; the engine converts them to the parameter's
// type and reports what does not fit.
void CStatement::Set(int parameter, const std::string& value) {
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<short>::max()))
        throw CDbException("Text parameter too long");
    XSQLVAR& var = Parameter(parameter);
    const short charset = BaseType(var) == SQL_TEXT || BaseType(var) == SQL_VARYING
                              ? static_cast<short>(var.sqlsubtype)
                              : 0;
    char* data = m_parameters->Bind(parameter - 1, SQL_TEXT, value.size());
    std::memcpy(data, value.data(), value.size());
    var.sqllen = static_cast<short>(value.size());
    var.sqlscale = 0;
    var.sqlsubtype = charset;
}

void CStatement::Set(int parameter, std::int32_t value) {
    XSQLVAR& var = Parameter(parameter);
    char* data = m_parameters->Bind(parameter - 1, SQL_LONG, sizeof value);
    std::memcpy(data, &value, sizeof value);
    var.sqllen = sizeof value;
    var.sqlscale = 0;
    var.sqlsubtype = 0;
}

void CStatement::Set(int parameter, const CTimestamp& value) {
    XSQLVAR& var = Parameter(parameter);
    const ISC_TIMESTAMP encoded = Encode(value);
    char* data = m_parameters->Bind(parameter - 1, SQL_TIMESTAMP, sizeof encoded);
    std::memcpy(data, &encoded, sizeof encoded);
    var.sqllen = sizeof encoded;
    var.sqlscale = 0;
    var.sqlsubtype = 0;
}

int CStatement::Columns() const {
    CheckPrepared();
    return m_columns->Sqlda()->sqld;
}

const XSQLVAR& CStatement::Column(int column) const {
    CheckPrepared();
    if (column < 1 || column > m_columns->Sqlda()->sqld)
        throw CDbException("Column " + std::to_string(column) + " does not exist");
    if (!m_hasRow)
        throw CDbException("The statement has no current row");
    return m_columns->Var(column - 1);
}

int CStatement::ColumnIndex(const std::string& name) const {
    CheckPrepared();
    const XSQLDA* sqlda = m_columns->Sqlda();
    for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR& var = sqlda->sqlvar[i];
        if (name.size() == static_cast<std::size_t>(var.aliasname_length) &&
            strncasecmp(name.c_str(), var.aliasname, name.size()) == 0)
            return i + 1;
    }
    throw CDbException("Column " + name + " does not exist");
}

bool CStatement::IsNull(int column) const {
    return *Column(column).sqlind == -1;
}

bool CStatement::Get(int column, std::string& value) const {
    const XSQLVAR& var = Column(column);
    if (*var.sqlind == -1)
        return true;
    switch (BaseType(var)) {
    case SQL_TEXT:
        value.assign(var.sqldata, static_cast<std::size_t>(var.sqllen));
        return false;
    case SQL_VARYING: {
        const auto length = static_cast<std::size_t>(isc_vax_integer(var.sqldata, 2));
        value.assign(var.sqldata + 2, length);
        return false;
    }
    default:
        throw CDbException("Column " + Name(var) + " is not text");
    }
}

bool CStatement::Get(int column, std::int32_t& value) const {
    const XSQLVAR& var = Column(column);
    if (*var.sqlind == -1)
        return true;
    if (var.sqlscale != 0)
        throw CDbException("Column " + Name(var) + " is not an integer");
    std::int64_t wide = 0;
    switch (BaseType(var)) {
    case SQL_SHORT: {
        std::int16_t number;
        std::memcpy(&number, var.sqldata, sizeof number);
        wide = number;
        break;
    }
    case SQL_LONG: {
        std::int32_t number;
        std::memcpy(&number, var.sqldata, sizeof number);
        wide = number;
        break;
    }
    case SQL_INT64:
        std::memcpy(&wide, var.sqldata, sizeof wide);
        break;
    default:
        throw CDbException("Column " + Name(var) + " is not an integer");
    }
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        throw CDbException("Column " + Name(var) + " does not fit a 32-bit integer");
    value = static_cast<std::int32_t>(wide);
    return false;
}

bool CStatement::Get(int column, CTimestamp& value) const {
    const XSQLVAR& var = Column(column);
    if (*var.sqlind == -1)
        return true;
    switch (BaseType(var)) {
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP encoded;
        std::memcpy(&encoded, var.sqldata, sizeof encoded);
        value = Decode(encoded);
        return false;
    }
    case SQL_TYPE_DATE: {
        ISC_TIMESTAMP encoded{};
        std::memcpy(&encoded.timestamp_date, var.sqldata, sizeof encoded.timestamp_date);
        value = Decode(encoded);
        return false;
    }
    default:
        throw CDbException("Column " + Name(var) + " is not a timestamp");
    }
}

bool CStatement::IsNull(const std::string& column) const {
    return IsNull(ColumnIndex(column));
}

bool CStatement::Get(const std::string& column, std::string& value) const {
    return Get(ColumnIndex(column), value);
}

bool CStatement::Get(const std::string& column, std::int32_t& value) const {
    return Get(ColumnIndex(column), value);
}

bool CStatement::Get(const std::string& column, CTimestamp& value) const {
    return Get(ColumnIndex(column), value);
}
