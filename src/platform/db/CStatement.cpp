/*
 * Runs SQL through the engine's statement interface and converts values on both sides. Prepare
 * stores the parameter layout and an output message; Set keeps values as bytes, and Execute packs
 * them into a fresh input message, then opens a cursor or runs the statement at once. Fetch
 * overwrites the single output buffer that Get reads, so a row lasts until the next one. A
 * non-null m_columns means "prepared", and m_hasRow means the buffer holds a readable row. The
 * transaction knows its statements and tells them when it ends or the connection closes.
 */
#include "platform/db/CStatement.h"

#include "platform/db/CDbException.h"
#include "platform/db/Engine.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <limits>
#include <strings.h>

namespace {

// In dialect 3 double quotes enclose identifiers, not strings.
const unsigned kDialect = 3;

// std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. It has no
// fractions of a second; they are added afterwards, as timestamp_time counts ten-thousandths: one
// and a half seconds past midnight is 10000 + 5000 = 15000.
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

// The reverse of Encode: the fraction is what remains after whole seconds, 15000 % 10000 = 5000.
CTimestamp Decode(const ISC_TIMESTAMP& encoded) {
    std::tm parts{};
    isc_decode_timestamp(&encoded, &parts);
    return CTimestamp(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                      parts.tm_min, parts.tm_sec,
                      static_cast<int>(encoded.timestamp_time % ISC_TIME_SECONDS_PRECISION));
}

void CheckText(const std::string& sql) {
    if (sql.find('\0') != std::string::npos)
        throw CDbException("The statement text contains a NUL character");
}

const auto kClose = [](auto* object, auto* status) { object->close(status); };
const auto kFree = [](auto* object, auto* status) { object->free(status); };
const auto kDetach = [](auto* object, auto* status) { object->detach(status); };

// These two kinds return their rows through a cursor; Execute runs all other kinds without one.
bool IsSelect(unsigned type) {
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

} // namespace

StatementPtr CStatement::Make(const TransactionPtr& transaction) {
    if (!transaction)
        throw CDbException("No transaction for the statement");
    StatementPtr statement(new CStatement(transaction));
    // The transaction gets a plain pointer, not a share in the ownership; the destructor takes it
    // back through Forget.
    transaction->Attach(statement.get());
    return statement;
}

CStatement::CStatement(TransactionPtr transaction) : m_transaction(std::move(transaction)) {}

CStatement::~CStatement() {
    // Leaves the transaction first, so that it can't call back into a statement being torn down.
    // The shared pointer keeps the transaction alive until this body is done.
    m_transaction->Forget(this);
    Free();
}

void CStatement::CloseCursor() {
    Engine::DropObject(m_cursor, kClose);
    // The buffer still holds the last row's bytes; the flag keeps them from being read as a
    // current row.
    m_hasRow = false;
}

void CStatement::Free() {
    // The cursor was opened from the prepared statement, so it goes before the handle.
    CloseCursor();
    Engine::DropObject(m_handle, kFree);
    m_parameterLayout = CMessage();
    m_values.clear();
    m_columns.reset();
}

void CStatement::CheckUsable() const {
    if (m_detached)
        throw CDbException("The statement belongs to a closed database connection");
}

// Prepare sets m_columns last, so it is non-null only after a complete Prepare. A statement
// without outputs has an empty message here, not a null one.
void CStatement::CheckPrepared() const {
    CheckUsable();
    if (!m_columns)
        throw CDbException("The statement is not prepared");
}

void CStatement::Prepare(const std::string& sql) {
    CheckUsable();
    CheckText(sql);
    // Comes after both checks: a refused text leaves the previously prepared statement usable,
    // while a text the engine rejects leaves nothing prepared.
    Free();
    CEngineStatus status;
    m_handle = m_transaction->Database()->Attachment()->prepare(
        &status, m_transaction->Handle(), static_cast<unsigned>(sql.size()), sql.c_str(), kDialect,
        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    m_type = m_handle->getType(&status);
    // Both messages are built in locals first. If reading either one's metadata fails, the locals
    // release what they hold and the statement stays unprepared.
    CMessage parameters(m_handle->getInputMetadata(&status));
    auto columns = std::make_unique<CMessage>(m_handle->getOutputMetadata(&status));
    // Every parameter starts without a value; Execute refuses to run until each has been set.
    m_values.assign(static_cast<std::size_t>(parameters.Count()), {});
    m_parameterLayout = std::move(parameters);
    m_columns = std::move(columns);
}

// The parameters as they were set, in a message laid out for their own types.
CMessage CStatement::Parameters() {
    CEngineStatus status;
    // The builder starts from the described parameters, and each is then overridden by its value's
    // own type and exact size: "abc" for a VARCHAR(40) goes as SQL_TEXT of length 3.
    Firebird::IMetadataBuilder* builder = m_parameterLayout.Metadata()->getBuilder(&status);
    Firebird::IMessageMetadata* metadata = nullptr;
    try {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            const Value& value = m_values[i];
            const auto index = static_cast<unsigned>(i);
            builder->setType(&status, index, value.type);
            builder->setSubType(&status, index, 0);
            builder->setLength(&status, index, static_cast<unsigned>(value.bytes.size()));
            builder->setCharSet(&status, index, value.charSet);
            builder->setScale(&status, index, 0);
        }
        metadata = builder->getMetadata(&status);
    } catch (const CDbException&) {
        builder->release();
        throw;
    }
    builder->release();
    // The offsets come from the new metadata, not from m_parameterLayout. Each field is as long as
    // its value, so the copy below fits.
    CMessage message(metadata);
    for (int i = 0; i < message.Count(); ++i) {
        const std::string& bytes = m_values[static_cast<std::size_t>(i)].bytes;
        std::memcpy(message.Data(i), bytes.data(), bytes.size());
        // No Set overload stores NULL, so each parameter goes as a real value.
        message.SetNull(i, false);
    }
    return message;
}

void CStatement::Execute() {
    CheckPrepared();
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (!m_values[i].set)
            throw CDbException("Parameter " + std::to_string(i + 1) + " has no value");
    // A statement may be executed again while its rows are still being read; the old result set
    // ends here, but the parameter values stay.
    CloseCursor();
    // Without parameters this stays empty, and the engine gets null metadata.
    CMessage parameters;
    if (!m_values.empty())
        parameters = Parameters();
    CEngineStatus status;
    if (IsSelect(m_type)) {
        // No row is current yet: the first Fetch brings it.
        m_cursor = m_handle->openCursor(&status, m_transaction->Handle(), parameters.Metadata(),
                                        parameters.Buffer(), m_columns->Metadata(), 0);
        return;
    }
    // A procedure's outputs are written straight into the row buffer, so they can be read without
    // Fetch.
    const bool outputs = m_type == isc_info_sql_stmt_exec_procedure && m_columns->Count() > 0;
    Firebird::ITransaction* const after = m_handle->execute(
        &status, m_transaction->Handle(), parameters.Metadata(), parameters.Buffer(),
        outputs ? m_columns->Metadata() : nullptr, outputs ? m_columns->Buffer() : nullptr);
    // The SQL itself may end the transaction, as a commit does; the engine returns the one in
    // force afterwards, and the transaction object is told of it.
    m_transaction->Follow(after);
    m_hasRow = outputs;
}

void CStatement::ExecuteImmediate(const std::string& sql) {
    CheckUsable();
    CheckText(sql);
    CEngineStatus status;
    // The client runs "create database" itself and reads every statement's tokens first, so
    // that an unclosed quote is reported as such.
    FB_BOOLEAN createsDatabase = false;
    Firebird::IAttachment* created = Engine::Master()->getUtilInterface()->executeCreateDatabase(
        &status, static_cast<unsigned>(sql.size()), sql.c_str(), kDialect, &createsDatabase);
    if (createsDatabase) {
        // The engine returns a connection to the new database. It isn't needed here, so it is
        // closed at once, and this statement's own transaction is not involved.
        Engine::EndObject(created, kDetach);
        return;
    }
    // Goes through the connection, not m_handle, so a statement prepared earlier keeps its handle,
    // values and open cursor.
    Firebird::ITransaction* const after = m_transaction->Database()->Attachment()->execute(
        &status, m_transaction->Handle(), static_cast<unsigned>(sql.size()), sql.c_str(), kDialect,
        nullptr, nullptr, nullptr, nullptr);
    m_transaction->Follow(after);
}

bool CStatement::Fetch() {
    CheckPrepared();
    if (m_cursor == nullptr)
        throw CDbException("The statement has no open result set");
    CEngineStatus status;
    const int result = m_cursor->fetchNext(&status, m_columns->Buffer());
    if (result == Firebird::IStatus::RESULT_NO_DATA) {
        // Cleared before the cursor is closed, so that the last row can't be read again whatever
        // comes of the closing.
        m_hasRow = false;
        Engine::EndObject(m_cursor, kClose);
        return false;
    }
    m_hasRow = true;
    return true;
}

int CStatement::AffectedRows() const {
    CheckPrepared();
    CEngineStatus status;
    // The count belongs to the prepared handle, so ExecuteImmediate does not show up in it.
    return static_cast<int>(m_handle->getAffectedRecords(&status));
}

void CStatement::OnTransactionEnd() {
    // The engine has closed the cursors of the ended transaction: only the interface is left.
    if (m_cursor != nullptr) {
        // The prepared handle and the row buffer are untouched: a row already fetched stays
        // readable, and the statement can be executed again.
        m_cursor->release();
        m_cursor = nullptr;
    }
}

void CStatement::Detach() {
    Free();
    // Nothing resets this flag, so even Prepare is refused from now on.
    m_detached = true;
}

void CStatement::SetValue(int parameter, unsigned type, const void* bytes, std::size_t size) {
    CheckPrepared();
    if (parameter < 1 || parameter > static_cast<int>(m_values.size()))
        throw CDbException("Parameter " + std::to_string(parameter) + " does not exist");
    Value& value = m_values[static_cast<std::size_t>(parameter - 1)];
    value.set = true;
    value.type = type;
    // Clears the character set an earlier text value may have left. The bytes are copied, so
    // callers may pass the address of a local variable.
    value.charSet = 0;
    value.bytes.assign(static_cast<const char*>(bytes), size);
}

// Values go to the engine in their own types; the engine converts them to the parameter's
// type and reports what does not fit. Text keeps the character set of a text parameter, so
// that its bytes reach the column unconverted.
void CStatement::Set(int parameter, const std::string& value) {
    // The limit is 32767 bytes, not characters: UTF-8 text with accents reaches it sooner.
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<short>::max()))
        throw CDbException("Text parameter too long");
    // Must come first: it checks the parameter number that At relies on below, and it resets the
    // character set assigned there. For a parameter that isn't text, such as a date given as text,
    // the set stays 0.
    SetValue(parameter, SQL_TEXT, value.data(), value.size());
    const CMessage::Field& described = m_parameterLayout.At(parameter - 1);
    if (described.type == SQL_TEXT || described.type == SQL_VARYING)
        m_values[static_cast<std::size_t>(parameter - 1)].charSet = described.charSet;
}

void CStatement::Set(int parameter, std::int32_t value) {
    SetValue(parameter, SQL_LONG, &value, sizeof value);
}

void CStatement::Set(int parameter, const CTimestamp& value) {
    const ISC_TIMESTAMP encoded = Encode(value);
    SetValue(parameter, SQL_TIMESTAMP, &encoded, sizeof encoded);
}

int CStatement::Columns() const {
    CheckPrepared();
    return m_columns->Count();
}

// The common gate of the readers: it checks that the statement is prepared, the number is in range
// and a row is current, then turns a position from 1 into an index from 0.
const CMessage::Field& CStatement::Column(int column) const {
    CheckPrepared();
    if (column < 1 || column > m_columns->Count())
        throw CDbException("Column " + std::to_string(column) + " does not exist");
    if (!m_hasRow)
        throw CDbException("The statement has no current row");
    return m_columns->At(column - 1);
}

// When several columns share a name, the first one wins. The result counts from 1, as Column
// expects.
int CStatement::ColumnIndex(const std::string& name) const {
    CheckPrepared();
    for (int i = 0; i < m_columns->Count(); ++i)
        if (strcasecmp(name.c_str(), m_columns->At(i).name.c_str()) == 0)
            return i + 1;
    throw CDbException("Column " + name + " does not exist");
}

bool CStatement::IsNull(int column) const {
    // Called only for its checks.
    Column(column);
    return m_columns->IsNull(column - 1);
}

bool CStatement::Get(int column, std::string& value) const {
    const CMessage::Field& field = Column(column);
    // NULL is answered before the type is looked at, so a NULL column of another type returns true
    // and raises nothing. The other Get overloads keep the same order.
    if (m_columns->IsNull(column - 1))
        return true;
    const char* data = m_columns->Data(column - 1);
    switch (field.type) {
    case SQL_TEXT:
        // Fixed-length text keeps its padding: "ab" in a single-byte CHAR(5) comes back with three
        // trailing blanks.
        value.assign(data, field.length);
        return false;
    case SQL_VARYING: {
        // A varying text starts with its length in two bytes; only that many of the following
        // bytes are valid, though the field has room for its maximum.
        std::uint16_t length = 0;
        std::memcpy(&length, data, sizeof length);
        value.assign(data + sizeof length, length);
        return false;
    }
    default:
        throw CDbException("Column " + field.name + " is not text");
    }
}

bool CStatement::Get(int column, std::int32_t& value) const {
    const CMessage::Field& field = Column(column);
    if (m_columns->IsNull(column - 1))
        return true;
    // A NUMERIC(9,2) of 12.34 is stored as 1234 with scale -2; read as an integer it would be a
    // hundred times too large.
    if (field.scale != 0)
        throw CDbException("Column " + field.name + " is not an integer");
    const char* data = m_columns->Data(column - 1);
    // All widths are widened to 64 bits, so one range check serves them: 3000000000 from a BIGINT
    // is refused, not cut, and the target stays unchanged.
    std::int64_t wide = 0;
    switch (field.type) {
    case SQL_SHORT: {
        std::int16_t number;
        std::memcpy(&number, data, sizeof number);
        wide = number;
        break;
    }
    case SQL_LONG: {
        std::int32_t number;
        std::memcpy(&number, data, sizeof number);
        wide = number;
        break;
    }
    case SQL_INT64:
        std::memcpy(&wide, data, sizeof wide);
        break;
    default:
        throw CDbException("Column " + field.name + " is not an integer");
    }
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        throw CDbException("Column " + field.name + " does not fit a 32-bit integer");
    value = static_cast<std::int32_t>(wide);
    return false;
}

bool CStatement::Get(int column, CTimestamp& value) const {
    const CMessage::Field& field = Column(column);
    if (m_columns->IsNull(column - 1))
        return true;
    const char* data = m_columns->Data(column - 1);
    switch (field.type) {
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP encoded;
        std::memcpy(&encoded, data, sizeof encoded);
        value = Decode(encoded);
        return false;
    }
    case SQL_TYPE_DATE: {
        // A date column holds only the day number; the zeroed time makes it midnight.
        ISC_TIMESTAMP encoded{};
        std::memcpy(&encoded.timestamp_date, data, sizeof encoded.timestamp_date);
        value = Decode(encoded);
        return false;
    }
    default:
        throw CDbException("Column " + field.name + " is not a timestamp");
    }
}

// The forms by name search the columns on each call and then use the numbered ones. An unknown
// name is therefore reported before a missing row.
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
