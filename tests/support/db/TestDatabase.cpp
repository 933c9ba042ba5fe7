#include "support/db/TestDatabase.h"

#include "script/ScriptExecution.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

std::string SchemaScript() {
    std::ifstream file(BRISEL_SCHEMA_SCRIPT, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " BRISEL_SCHEMA_SCRIPT);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Run(const DatabasePtr& database, std::string_view script) {
    const ScriptOutcome outcome = ExecuteScript(database, script);
    if (!outcome.succeeded)
        throw std::runtime_error("test database: " + outcome.error);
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
    if (directory.back() != '/')
        directory += '/';
    m_path = directory + "brisel.db";
    m_database = CDatabase::Make(m_path);
    m_database->Create();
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
    Run(Database(), "delete from tbl_reg ^ delete from tbl_category_ibutton ^"
                    "delete from tbl_unit_ibutton ^ delete from tbl_category ^"
                    "delete from tbl_unit ^ delete from tbl_term_zr ^ delete from tbl_term ^"
                    "delete from tbl_zr_act");
}
