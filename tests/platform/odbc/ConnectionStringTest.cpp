#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/MaskConnectionString.h"
#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    const char* key;
    const char* value;
};

class ConnectionStringParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConnectionStringParse, FindsTheValueOfAKey) {
    const CConnectionString parsed(GetParam().text);
    EXPECT_EQ(parsed.Value(GetParam().key), QString(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringParse,
    ::testing::Values(ParseCase{"DRIVER=SQLite3;DATABASE=/tmp/a.db", "DATABASE", "/tmp/a.db"},
                      ParseCase{"driver=SQLite3;database=/tmp/a.db", "Database", "/tmp/a.db"},
                      ParseCase{" UID = sa ;PWD=x", "UID", " sa "},
                      ParseCase{"DATABASE={/tmp/a;b.db};UID=me", "DATABASE", "/tmp/a;b.db"},
                      ParseCase{"DATABASE={/tmp/a;b.db};UID=me", "UID", "me"},
                      ParseCase{"DSN=Sales;;noise;UID=me;", "UID", "me"},
                      ParseCase{"DSN=Sales", "UID", ""},
                      ParseCase{"OPTIONS=a=b", "OPTIONS", "a=b"}));

TEST(ConnectionString, BuildsWhatItParses) {
    CConnectionString text;
    text.Set("DRIVER", "SQLite3");
    text.Set("DATABASE", "/tmp/a;b.db");
    text.Set("PWD", " padded ");
    EXPECT_EQ(text.Text(), "DRIVER=SQLite3;DATABASE={/tmp/a;b.db};PWD= padded ");
    const CConnectionString again(text.Text());
    EXPECT_EQ(again.Value("database"), "/tmp/a;b.db");
    EXPECT_EQ(again.Value("pwd"), " padded ");
}

TEST(ConnectionString, SetReplacesAndRemoveDropsEveryCase) {
    CConnectionString text("DSN=Old;uid=a;UID=b");
    text.Set("dsn", "New");
    text.Remove("Uid");
    EXPECT_EQ(text.Text(), "DSN=New");
    EXPECT_FALSE(text.Has("UID"));
}

struct MaskCase {
    const char* text;
    const char* shown;
};

class ConnectionStringMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ConnectionStringMask, HidesEveryPassword) {
    EXPECT_EQ(MaskConnectionString(GetParam().text), QString(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringMask,
    ::testing::Values(MaskCase{"DSN=Sales;UID=me;PWD=secret", "DSN=Sales;UID=me;PWD=********"},
                      MaskCase{"pwd=s;Password=longer secret;DATABASE=x",
                               "pwd=********;Password=********;DATABASE=x"},
                      MaskCase{"DSN=a;PWD={se;cret};UID=me", "DSN=a;PWD=********;UID=me"},
                      MaskCase{"DSN=a;PWD=;UID=me", "DSN=a;PWD=;UID=me"},
                      MaskCase{"DSN=a;PWDX=visible", "DSN=a;PWDX=visible"},
                      MaskCase{"DRIVER=SQLite3;DATABASE=/tmp/pwd=x.db",
                               "DRIVER=SQLite3;DATABASE=/tmp/pwd=x.db"},
                      MaskCase{"", ""}));

struct UnmaskCase {
    const char* edited;
    const char* original;
    const char* unmasked;
};

class ConnectionStringUnmask : public ::testing::TestWithParam<UnmaskCase> {};

TEST_P(ConnectionStringUnmask, PutsBackThePasswordsLeftMasked) {
    EXPECT_EQ(UnmaskConnectionString(GetParam().edited, GetParam().original),
              QString(GetParam().unmasked));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringUnmask,
    ::testing::Values(UnmaskCase{"DSN=Sales;UID=me;PWD=********", "DSN=Sales;UID=me;PWD=secret",
                                 "DSN=Sales;UID=me;PWD=secret"},
                      // Other values edited, the password left as shown.
                      UnmaskCase{"DSN=Other;PORT=5433;pwd=********;UID=you",
                                 "DSN=Sales;PWD={se;cret};UID=me",
                                 "DSN=Other;PORT=5433;pwd={se;cret};UID=you"},
                      UnmaskCase{"DSN=a;PWD=typed", "DSN=a;PWD=secret", "DSN=a;PWD=typed"},
                      UnmaskCase{"DSN=a;PASSWORD=********;PWD=********", "DSN=a;PWD=p1;Password=p2",
                                 "DSN=a;PASSWORD=p2;PWD=p1"},
                      // Asterisks the original had no password for are what the user typed.
                      UnmaskCase{"DSN=a;PWD=********", "DSN=a", "DSN=a;PWD=********"},
                      UnmaskCase{"", "DSN=a;PWD=secret", ""}));

} // namespace
