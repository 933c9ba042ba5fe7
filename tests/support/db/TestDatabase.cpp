/*
 * Creates a Firebird database file, switches off its forced writes and, when asked, runs the
 * schema script in it. Execute and Query then each work in a transaction of their own, both
 * preparing through Prepared, and Query turns each cell into text. They reach the connection
 * through Database(), which connects again after a Release. The engine itself is shut down once,
 * after the last test of the process.
 */
#include "support/db/TestDatabase.h"

#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "script/ScriptExecution.h"

#include <gtest/gtest.h>
#include <ibase.h>

#include <cstdio>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <strings.h>

namespace {

std::string SchemaScript() {
    std::ifstream file(BRISEL_SCHEMA_SCRIPT, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " BRISEL_SCHEMA_SCRIPT);
    // The empty braces make the end iterator, so the file is read to its end, byte for byte.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Run(const DatabasePtr& database, std::string_view script) {
    // ExecuteScript reports a failed script in its outcome; turning that into an exception stops
    // the set-up at once instead of leaving a half-made schema to the test.
    const ScriptOutcome outcome = ExecuteScript(database, script);
    if (!outcome.succeeded)
        throw std::runtime_error("test database: " + outcome.error);
}

// Ends the engine after the last test, before the exit handlers unload it.
class EngineShutdown : public testing::Environment {
public:
    void TearDown() override { CDatabase::ShutdownEngine(); }
};

// Registered while statics are initialised, so it is in place before the tests run. The framework
// owns the object and deletes it; the pointer must not be deleted here.
const testing::Environment* const engineShutdown =
    testing::AddGlobalTestEnvironment(new EngineShutdown);

StatementPtr Prepared(const TransactionPtr& transaction, const std::string& sql,
                      const TestDatabase::Parameters& parameters) {
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare(sql);
    // Parameters count from 1 in the statement: parameters[0] fills the first question mark.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        statement->Set(static_cast<int>(i + 1), parameters[i]);
    return statement;
}

// Tests need no crash safety; without a flush at every commit they stay fast on a busy disk.
void SwitchOffForcedWrites(const std::string& path) {
    // After the version byte each entry is a tag, a length and that many bytes: the user name has
    // length 6, the forced-write flag length 1 and value 0. A longer or shorter name needs its
    // length changed too.
    const char parameters[] = {isc_dpb_version1,
                               isc_dpb_user_name,
                               6,
                               'S',
                               'Y',
                               'S',
                               'D',
                               'B',
                               'A',
                               isc_dpb_force_write,
                               1,
                               0};
    ISC_STATUS_ARRAY status;
    // The engine expects a zero handle for a new attachment.
    isc_db_handle handle = 0;
    isc_attach_database(status, 0, path.c_str(), &handle, sizeof parameters, parameters);
    // A first element of 1 says that an error code follows in the second; a code of 0 there means
    // success.
    if (status[0] == 1 && status[1] != 0)
        throw std::runtime_error("cannot switch off forced writes of " + path);
    isc_detach_database(status, &handle);
}

bool IsProcedureCall(const std::string& sql) {
    static const std::string kCall = "execute procedure";
    // Only the start is compared, in any case: "EXECUTE PROCEDURE sp_add_reg(...)" matches, the
    // same text after a leading blank does not.
    return sql.size() >= kCall.size() && strncasecmp(sql.c_str(), kCall.c_str(), kCall.size()) == 0;
}

// Tests know the columns' types from their own statements; the cell is the first reading
// that fits.
std::string Cell(const CStatement& statement, int column) {
    if (statement.IsNull(column))
        return "<null>";
    // Text is tried first, then a whole number, then a timestamp. A refused reading throws
    // CDbException and leads on to the next; the last one is not caught, so a column that fits
    // none fails the query.
    std::string text;
    try {
        statement.Get(column, text);
        return text;
    } catch (const CDbException&) {
    }
    try {
        std::int32_t number = 0;
        statement.Get(column, number);
        return std::to_string(number);
    } catch (const CDbException&) {
    }
    CTimestamp time;
    statement.Get(column, time);
    // "2026-01-31 08:00:00" takes 19 characters and the closing zero, well within 32.
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(),
                  time.Month(), time.Day(), time.Hours(), time.Minutes(), time.Seconds());
    return formatted;
}

} // namespace

TestDatabase::TestDatabase(Content content, const std::string& folder) {
    std::string directory = folder;
    if (directory.empty()) {
        m_folder.emplace();
        if (!m_folder->isValid())
            throw std::runtime_error("cannot make a temporary folder");
        directory = m_folder->path().toStdString();
    }
    // "/tmp/x" and "/tmp/x/" both give "/tmp/x/brisel.db". The directory is not empty here, as
    // back() requires.
    if (directory.back() != '/')
        directory += '/';
    m_path = directory + "brisel.db";
    m_database = CDatabase::Make(m_path);
    m_database->Create();
    // Our own connection is closed while SwitchOffForcedWrites attaches with its parameters. The
    // setting is kept in the database file, so it still holds after Connect.
    m_database->Disconnect();
    SwitchOffForcedWrites(m_path);
    m_database->Connect();
    if (content == Content::Schema)
        Run(m_database, SchemaScript());
}

TestDatabase::~TestDatabase() = default;

const DatabasePtr& TestDatabase::Database() {
    m_database->Connect();
    return m_database;
}

void TestDatabase::Release() {
    m_database->Disconnect();
}

void TestDatabase::Clean() {
    // The script separates its statements with "^"; the adjacent literals join into one text.
    Run(Database(), "delete from tbl_reg ^ delete from tbl_category_ibutton ^"
                    "delete from tbl_unit_ibutton ^ delete from tbl_category ^"
                    "delete from tbl_unit ^ delete from tbl_term_zr ^ delete from tbl_term ^"
                    "delete from tbl_zr_act");
}

void TestDatabase::Execute(const std::string& sql, const Parameters& parameters) {
    const TransactionPtr transaction = CTransaction::Make(Database());
    transaction->Start();
    // The statement is a temporary that lasts only for this line. If it throws, the commit is not
    // reached.
    Prepared(transaction, sql, parameters)->Execute();
    transaction->Commit();
}

void TestDatabase::AddRegistrations(const std::vector<Registration>& registrations) {
    // The procedure takes time, medium, terminal, while the struct lists the terminal first, so
    // the values are passed by name. Each registration is committed on its own: when one fails,
    // those before it stay stored.
    for (const Registration& r : registrations)
        Execute("execute procedure sp_add_reg( ?, ?, ? )", {r.time, r.mediaId, r.terminalId});
}

TestDatabase::Rows TestDatabase::Query(const std::string& sql, const Parameters& parameters) {
    const TransactionPtr transaction = CTransaction::Make(Database());
    transaction->Start();
    const StatementPtr statement = Prepared(transaction, sql, parameters);
    statement->Execute();
    Rows rows;
    const auto addRow = [&] {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 1; column <= statement->Columns(); ++column)
            row.push_back(Cell(*statement, column));
    };
    // A procedure's outputs are there after Execute without a Fetch, while a select yields its
    // rows only through Fetch. A select without a match returns no rows at all.
    if (IsProcedureCall(sql))
        addRow(); // its outputs are the one row
    else
        while (statement->Fetch())
            addRow();
    transaction->Commit();
    return rows;
}
