/*
 * Reads, builds, masks and unmasks ODBC connection strings and compares each result with an exact
 * text. Tables of short cases go through CConnectionString, MaskConnectionString and
 * UnmaskConnectionString one at a time; a further table then takes each value through all of them,
 * from building the string to reading it back, masking it and restoring it. The cases share no
 * state, so they can run in any order.
 */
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

// Cases print as their texts, so that their names stay the same from build to build.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.text << " [" << c.key << "]";
}

class ConnectionStringParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConnectionStringParse, FindsTheValueOfAKey) {
    const CConnectionString parsed(GetParam().text);
    // An absent key is expected as "", and a null QString would pass as well, because == does not
    // tell the two apart.
    EXPECT_EQ(parsed.Value(GetParam().key), QString(GetParam().value));
}

// Keys match without regard to letter case or the spaces around them, but a value keeps its
// spaces: " UID = sa " gives " sa ". The first = splits a pair, so OPTIONS=a=b has the value a=b.
// Empty pieces and a piece without = do not hide the keys after them.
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
    // The semicolon would end the value early, so this one is written in braces; the padded value
    // below stays bare, since spaces alone need none.
    text.Set("DATABASE", "/tmp/a;b.db");
    text.Set("PWD", " padded ");
    EXPECT_EQ(text.Text(), "DRIVER=SQLite3;DATABASE={/tmp/a;b.db};PWD= padded ");
    const CConnectionString again(text.Text());
    EXPECT_EQ(again.Value("database"), "/tmp/a;b.db");
    EXPECT_EQ(again.Value("pwd"), " padded ");
}

TEST(ConnectionString, SetReplacesAndRemoveDropsEveryCase) {
    CConnectionString text("DSN=Old;uid=a;UID=b");
    // The pair keeps its spelling DSN although dsn is given here.
    text.Set("dsn", "New");
    text.Remove("Uid");
    EXPECT_EQ(text.Text(), "DSN=New");
    EXPECT_FALSE(text.Has("UID"));
}

struct MaskCase {
    const char* text;
    const char* shown;
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.text;
}

class ConnectionStringMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ConnectionStringMask, HidesEveryPassword) {
    EXPECT_EQ(MaskConnectionString(GetParam().text), QString(GetParam().shown));
}

// The mask is eight asterisks whatever the length, so it does not tell how long the password is;
// an empty password stays empty. Keys are compared whole and only where a pair begins, which
// leaves PWDX and the pwd= inside the DATABASE path alone.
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

// The text that comes back after the user saw it masked, the string that still holds the
// passwords, and the expected merge of the two.
struct UnmaskCase {
    const char* edited;
    const char* original;
    const char* unmasked;
};

void PrintTo(const UnmaskCase& c, std::ostream* out) {
    *out << c.edited;
}

class ConnectionStringUnmask : public ::testing::TestWithParam<UnmaskCase> {};

TEST_P(ConnectionStringUnmask, PutsBackThePasswordsLeftMasked) {
    EXPECT_EQ(UnmaskConnectionString(GetParam().edited, GetParam().original),
              QString(GetParam().unmasked));
}

// Masked values are matched by key, not by position: from PWD=p1;Password=p2, PASSWORD gets p2 and
// PWD gets p1. The password returns as it was written, braces included, because {se;cret} without
// them would be cut at the semicolon.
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

// A value as a user may type it, the way it is written in the string, and the string with
// the value as the password, masked.
struct ValueCase {
    const char* value;
    const char* written;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.value;
}

class ConnectionStringValue : public ::testing::TestWithParam<ValueCase> {
protected:
    static QString Value() { return QString::fromUtf8(GetParam().value); }
    // The password stands between two other pairs, so a value written without the braces it needs
    // would spill over and change what UID or the whole text reads.
    static QString Built() {
        CConnectionString text;
        text.Set("DSN", "Sales");
        text.Set("PWD", Value());
        text.Set("UID", "me");
        return text.Text();
    }
};

TEST_P(ConnectionStringValue, IsWrittenByTheOdbcRuleAndReadBackWhole) {
    const QString built = Built();
    EXPECT_EQ(built, "DSN=Sales;PWD=" + QString::fromUtf8(GetParam().written) + ";UID=me");
    const CConnectionString parsed(built);
    EXPECT_EQ(parsed.Value("PWD"), Value());
    EXPECT_EQ(parsed.Value("UID"), "me");
    EXPECT_EQ(parsed.Text(), built);
}

TEST_P(ConnectionStringValue, AsAPasswordIsMaskedWholeAndPutBackUnchanged) {
    const QString built = Built();
    const QString shown = MaskConnectionString(built);
    EXPECT_EQ(shown, "DSN=Sales;PWD=********;UID=me");
    EXPECT_EQ(UnmaskConnectionString(shown, built), built);
    // The same value under the other key, first in the string.
    const QString other = "Password=" + QString::fromUtf8(GetParam().written) + ";DSN=x";
    EXPECT_EQ(MaskConnectionString(other), "Password=********;DSN=x");
    EXPECT_EQ(UnmaskConnectionString(MaskConnectionString(other), other), other);
}

// A value is put in braces when it holds ; or }, or when { is its first character after any
// spaces. Inside, each } is doubled, so a lone } becomes {}}}: the opening brace, two for the
// value, the closing brace.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringValue,
    ::testing::Values(ValueCase{"Se}cr;et", "{Se}}cr;et}"}, ValueCase{"ab}cd;ef", "{ab}}cd;ef}"},
                      ValueCase{"a}b", "{a}}b}"}, ValueCase{"}", "{}}}"}, ValueCase{"}}", "{}}}}}"},
                      ValueCase{"x;", "{x;}"}, ValueCase{"{start", "{{start}"},
                      ValueCase{"{}", "{{}}}"}, ValueCase{" {x", "{ {x}"},
                      ValueCase{"  {", "{  {}"}, ValueCase{"in{side", "in{side"},
                      ValueCase{"a=b=c", "a=b=c"}, ValueCase{" padded ", " padded "},
                      ValueCase{"two words", "two words"}, ValueCase{"Šifra čćžđ", "Šifra čćžđ"},
                      ValueCase{"Ž}; ={", "{Ž}}; ={}"}));

TEST(ConnectionString, ABraceLeftOpenTakesTheRestOfTheText) {
    const CConnectionString parsed("DSN=a;PWD={se}}cret;UID=me");
    // The }} is one brace of the value and not its end, so no closing brace is found and ;UID=me
    // becomes part of the password.
    EXPECT_EQ(parsed.Value("PWD"), "se}cret;UID=me");
    EXPECT_FALSE(parsed.Has("UID"));
    EXPECT_TRUE(parsed.EndsInsideBraces());
    // The swallowed rest is masked too; otherwise the tail of the password would be shown.
    EXPECT_EQ(MaskConnectionString("DSN=a;PWD={se}}cret;UID=me"), "DSN=a;PWD=********");
}

TEST(ConnectionString, KnowsWhetherItEndsInsideBraces) {
    // Braces are read from the left: in {x}} the last two make one } of the value and the text is
    // still open, while the third one in {x}}} closes it. A brace in the middle, as in in{side,
    // opens nothing.
    const struct {
        const char* text;
        bool open;
    } cases[] = {
        {"DSN=a;PWD={x", true},
        {"DSN=a;PWD= {x", true},
        {"DSN=a;PWD={x}}", true},
        {"DSN=a;PWD={x};UID={me", true},
        {"DSN=a;PWD={x}", false},
        {"DSN=a;PWD={x}}}", false},
        {"DSN=a;PWD=in{side", false},
        {"DSN=a;PWD={x};UID=me", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CConnectionString(c.text).EndsInsideBraces(), c.open);
    }
}
