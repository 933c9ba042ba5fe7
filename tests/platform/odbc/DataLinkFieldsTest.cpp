/*
 * Checks that a connection string can be split into the fields of a dialog and put together again
 * without losing a part. Each case gives the string, the expected fields and the expected rebuilt
 * string, which may differ from the first in order and spelling.
 */
#include "platform/odbc/CDataLinkFields.h"

#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// User name and port have no member here; they are checked only through the rebuilt string.
struct FieldsCase {
    const char* text;
    const char* rebuilt; // the string the dialog gives back unchanged
    CDataLinkFields::Kind kind;
    const char* file;
    const char* server;
    const char* database;
    const char* password;
    const char* options;
};

// A case prints as its string, so that its name stays the same from build to build.
void PrintTo(const FieldsCase& c, std::ostream* out) {
    *out << c.text;
}

class DataLinkFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(DataLinkFields, SplitTheStringIntoFieldsAndBuildItAgain) {
    const FieldsCase& c = GetParam();
    const CDataLinkFields fields = CDataLinkFields::FromConnectionString(c.text);
    EXPECT_EQ(fields.kind, c.kind);
    EXPECT_EQ(fields.file, QString(c.file));
    EXPECT_EQ(fields.server, QString(c.server));
    EXPECT_EQ(fields.database, QString(c.database));
    EXPECT_EQ(fields.password, QString(c.password));
    EXPECT_EQ(fields.options, QString(c.options));
    // Built from untouched fields, so a difference from the input is due to the fixed way of
    // writing alone.
    EXPECT_EQ(fields.ConnectionString(), QString(c.rebuilt));
}

using Kind = CDataLinkFields::Kind;

// Known keys come back in capitals and in a fixed order, Password becomes PWD, and braces stay
// only where the value needs them. The driver decides where DATABASE goes: to the file for
// SQLite3, to the database name for PostgreSQL. An empty string counts as a driver link with no
// driver named.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataLinkFields,
    ::testing::Values(
        FieldsCase{"DRIVER=SQLite3;DATABASE=/tmp/a.db", "DRIVER=SQLite3;DATABASE=/tmp/a.db",
                   Kind::Driver, "/tmp/a.db", "", "", "", ""},
        FieldsCase{"Driver={PostgreSQL Unicode};Server=db;Port=5433;Database=hr;UID=me;"
                   "PWD={se;cret};SSLmode=require",
                   "DRIVER=PostgreSQL Unicode;SERVER=db;PORT=5433;DATABASE=hr;UID=me;PWD={se;cret};"
                   "SSLmode=require",
                   Kind::Driver, "", "db", "hr", "se;cret", "SSLmode=require"},
        FieldsCase{"DSN=Sales;Password=x y;Trace=1", "DSN=Sales;PWD=x y;Trace=1", Kind::DataSource,
                   "", "", "", "x y", "Trace=1"},
        // What a data source or a file has no field for stays among the options.
        FieldsCase{"DSN=Sales;Database=hr;Server=db;UID=me",
                   "DSN=Sales;UID=me;Database=hr;Server=db", Kind::DataSource, "", "", "", "",
                   "Database=hr;Server=db"},
        FieldsCase{"DRIVER=SQLite3;DATABASE=/a.db;PORT=1", "DRIVER=SQLite3;DATABASE=/a.db;PORT=1",
                   Kind::Driver, "/a.db", "", "", "", "PORT=1"},
        FieldsCase{"", "DRIVER=", Kind::Driver, "", "", "", "", ""}));

} // namespace
