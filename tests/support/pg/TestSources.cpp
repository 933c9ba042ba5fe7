/*
 * Maps a test parameter to a fresh data source and to a readable name. GoogleTest finds PrintTo by
 * its signature, and the case names reuse it, so its texts must stay letters, digits or
 * underscores.
 */
#include "support/pg/TestSources.h"

#include "support/odbc/SqliteTestSource.h"
#include "support/pg/PgTestDatabase.h"

#include <sstream>

std::unique_ptr<TestOdbcSource> MakeTestSource(TestDriver driver) {
    if (driver == TestDriver::Sqlite)
        return std::make_unique<SqliteTestSource>();
    return std::make_unique<PgTestDatabase>();
}

void PrintTo(TestDriver driver, std::ostream* out) {
    *out << (driver == TestDriver::Sqlite ? "SQLite" : "PostgreSQL");
}

std::string TestDriverName(const ::testing::TestParamInfo<TestDriver>& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}
