/*
 * Checks that a connection string for psqlODBC gains Protocol=7.4-1 when it names no protocol, and
 * that strings for other drivers pass unchanged.
 */
#include "export/OpenZentraReports.h"
#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ZentraReportsConnectionTest, PsqlOdbcRollsBackTheWholeTransactionUnlessTheStringChooses) {
    const struct {
        const char* driver;
        const char* chosen;
        const char* opened;
    } cases[] = {
        {"psqlodbcw.so", "DSN=zr", "DSN=zr;Protocol=7.4-1"},
        {"psqlodbca.so", "DRIVER=PostgreSQL ANSI;DATABASE=zr;",
         "DRIVER=PostgreSQL ANSI;DATABASE=zr;Protocol=7.4-1"},
        {"psqlodbcw.so", "DSN=zr;protocol=7.4-2", "DSN=zr;protocol=7.4-2"},
        {"libsqlite3odbc.so", "DRIVER=SQLite3;DATABASE=/tmp/zr.db",
         "DRIVER=SQLite3;DATABASE=/tmp/zr.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(ZentraReportsConnectionString(c.driver, c.chosen), QString(c.opened));
    }
}

} // namespace
