/*
 * Checks how a catalog lists the tables, views and columns of an ODBC source, on each of the test
 * drivers and once against a server that goes away. A test first opens the catalog with a
 * connection string and then asks for names. The answers have three shapes that must stay apart: a
 * list, an empty list without an error text, and no value together with an error text.
 */
#include "import/CSourceCatalog.h"

#include "platform/odbc/CConnectionString.h"
#include "support/env/QtPrinters.h"
#include "support/pg/PgTestDatabase.h"
#include "support/pg/PgTestServer.h"
#include "support/pg/TestSources.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SourceCatalogTest : public ::testing::TestWithParam<TestDriver> {
protected:
    // Each test gets a source of its own with one table and one view, so it may add or drop
    // objects freely.
    SourceCatalogTest() : source(MakeTestSource(GetParam())) {
        source->Execute({"CREATE TABLE staff (id INTEGER, name VARCHAR(20), media VARCHAR(20))",
                         "CREATE VIEW staff_view AS SELECT id, media FROM staff"});
    }

    // Declared before the catalog and so destroyed after it: the catalog is gone before its source
    // is taken down.
    std::unique_ptr<TestOdbcSource> source;
    CSourceCatalog catalog;
};

TEST_P(SourceCatalogTest, ListsTheTablesAndViewsButNotTheSourcesOwnTables) {
    // A counter keeps SQLite's bookkeeping table sqlite_sequence; the server has its catalog.
    source->Execute({GetParam() == TestDriver::Sqlite
                         ? "CREATE TABLE counted (id INTEGER PRIMARY KEY AUTOINCREMENT)"
                         : "CREATE TABLE counted (id SERIAL PRIMARY KEY)",
                     "INSERT INTO counted DEFAULT VALUES"});
    ASSERT_TRUE(catalog.Open(source->ConnectionString())) << catalog.ErrorText().toStdString();
    const std::optional<QStringList> tables = catalog.TablesAndViews();
    ASSERT_TRUE(tables) << catalog.ErrorText().toStdString();
    QStringList sorted = *tables;
    // The test does not rely on the order in which a driver lists its tables.
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"counted", "staff", "staff_view"}));
    EXPECT_EQ(catalog.ErrorText(), "");
    EXPECT_EQ(catalog.Columns("staff"), (QStringList{"id", "name", "media"}));
    EXPECT_EQ(catalog.Columns("staff_view"), (QStringList{"id", "media"}));
}

TEST_P(SourceCatalogTest, ATableGoneSinceItWasListedHasNoColumns) {
    ASSERT_TRUE(catalog.Open(source->ConnectionString()));
    ASSERT_EQ(catalog.TablesAndViews()->size(), 2);
    source->Execute({"DROP VIEW staff_view", "DROP TABLE staff"});
    // An unknown table is not a failure: the list is empty rather than absent, and no error text
    // is set.
    EXPECT_EQ(catalog.Columns("staff"), QStringList());
    EXPECT_EQ(catalog.ErrorText(), "");
    EXPECT_EQ(catalog.TablesAndViews(), QStringList());
}

TEST_P(SourceCatalogTest, ASourceThatDoesNotOpenListsNothingAndSaysWhy) {
    QTemporaryDir nowhere;
    CConnectionString unreachable(source->ConnectionString());
    // The directory exists but its subdirectory does not, so SQLite cannot create the database
    // file, as it would for a mere new name. For the server the same path stands in as a host that
    // cannot be reached.
    unreachable.Set(GetParam() == TestDriver::Postgres ? "SERVER" : "DATABASE",
                    nowhere.filePath("missing/none.db"));
    EXPECT_FALSE(catalog.Open(unreachable.Text()));
    EXPECT_FALSE(catalog.ErrorText().isEmpty());
    EXPECT_EQ(catalog.TablesAndViews(), std::nullopt);
    EXPECT_EQ(catalog.Columns("staff"), std::nullopt);
    EXPECT_FALSE(catalog.ErrorText().isEmpty());

    // The same catalog opens the source once it can.
    ASSERT_TRUE(catalog.Open(source->ConnectionString())) << catalog.ErrorText().toStdString();
    // A successful open must clear the text left by the failed one.
    EXPECT_EQ(catalog.ErrorText(), "");
    EXPECT_EQ(catalog.Columns("staff"), (QStringList{"id", "name", "media"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SourceCatalogTest, ::testing::ValuesIn(kTestDrivers),
                         TestDriverName);

TEST(SourceCatalogServerTest, AServerLostAfterOpeningListsNothingAndSaysWhy) {
    PgTestDatabase source;
    source.Execute({"CREATE TABLE staff (id INTEGER)"});
    CSourceCatalog catalog;
    ASSERT_TRUE(catalog.Open(source.ConnectionString()));
    // This first listing proves that the session worked, so the failures below come from its loss.
    ASSERT_EQ(catalog.TablesAndViews(), QStringList{"staff"});
    // The server ends the catalog's session as on a shutdown, and waits until it has gone.
    PgTestServer::Execute(
        "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" +
        source.Name() + "'");
    EXPECT_EQ(catalog.TablesAndViews(), std::nullopt);
    EXPECT_FALSE(catalog.ErrorText().isEmpty());
    EXPECT_EQ(catalog.Columns("staff"), std::nullopt);
    EXPECT_FALSE(catalog.ErrorText().isEmpty());
}

} // namespace
