/*
 * Runs scripts from the editor against a Firebird database and checks both the message box and the
 * rows that are left. A script is cut into statements at carets, not semicolons, and these run in
 * order until one fails. Each test gets a fresh empty database; Rows reads the table back in a
 * transaction of the test's own.
 */
#include "MainFrameFixture.h"
#include "platform/db/CStatement.h"
#include "script/ui/CScriptEditor.h"
#include "support/db/TestDatabase.h"

#include <QProcess>

#include <map>
#include <optional>

namespace {

class MainFrameExecuteTest : public MainFrameFixture {
protected:
    // The database goes into the program folder, where the frame looks for it, and is made after
    // the frame itself. Release comes before a script runs, because an attachment held elsewhere
    // makes Execute fail with a lock error.
    void SetUp() override {
        database.emplace(TestDatabase::Content::Empty, env.programFolder().toStdString());
        database->Release();
    }

    // Runs the editor's text; the one message box it shows is answered and returned.
    SeenMessage Execute(const QByteArray& script) {
        frame.Editor()->SetText(script);
        SeenMessage seen;
        RunWithDialogs([&] { frame.OnExecute(); }, {AnswerMessage(seen)});
        return seen;
    }

    // Rows of table t, by n.
    std::map<int, std::string> Rows() {
        const StatementPtr select = CStatement::Make(CTransaction::Make(database->Database()));
        select->Transaction()->Start();
        select->Prepare("select n, s from t");
        select->Execute();
        std::map<int, std::string> rows;
        while (select->Fetch()) {
            std::int32_t n = 0;
            std::string s;
            select->Get(1, n);
            select->Get(2, s);
            // Keyed by n, so the order of fetching does not matter, but of two rows with the same
            // n only the later one is kept.
            rows[n] = s;
        }
        select->Transaction()->Commit();
        database->Release();
        return rows;
    }

    std::optional<TestDatabase> database;
};

TEST_F(MainFrameExecuteTest, RunsEveryStatementAndSaysSuccess) {
    // Runs of carets, blank lines and a caret at the end separate nothing more; bytes from
    // 0x80 up reach the engine as they stand.
    const SeenMessage seen = Execute("create table t (n integer, s varchar(20))^^\r\n"
                                     "\r\n  insert into t values (1, 'a\xe8\x80\xff')^\r\n"
                                     "\tinsert into t values (2, 'b;c')  ^\r\n\r\n");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.text, "Success.");
    // The script holds no commit, yet a separate transaction sees both rows, so running it commits
    // the work. The semicolon in 'b;c' stayed inside its statement.
    EXPECT_EQ(Rows(), (std::map<int, std::string>{{1, "a\xe8\x80\xff"}, {2, "b;c"}}));
    EXPECT_EQ(frame.focusWidget(), frame.Editor());
}

TEST_F(MainFrameExecuteTest, TheSchemaScriptOpenedInTheEditorMakesVersionTwoThree) {
    ASSERT_TRUE(frame.OpenScript(QStringLiteral(BRISEL_SOURCE_DIR "/sql/brisel.sql")));
    SeenMessage seen;
    // Called directly, since the Execute helper would replace the opened script with its own text.
    RunWithDialogs([&] { frame.OnExecute(); }, {AnswerMessage(seen)});
    ASSERT_EQ(seen.text, "Success.") << seen.text.toStdString();

    const StatementPtr version = CStatement::Make(CTransaction::Make(database->Database()));
    version->Transaction()->Start();
    version->Prepare("select ver_major, ver_minor from tbl_version");
    version->Execute();
    ASSERT_TRUE(version->Fetch());
    std::int32_t major = 0;
    std::int32_t minor = 0;
    version->Get("ver_major", major);
    version->Get("ver_minor", minor);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 3);
    version->Transaction()->Commit();
}

TEST_F(MainFrameExecuteTest, AnEmptyScriptSaysSuccess) {
    // The second script has three carets and so four pieces, each empty or white space; with
    // nothing to run the result is still success.
    for (const QByteArray& script : {QByteArray(), QByteArray("^ \r\n^^\t")}) {
        const SeenMessage seen = Execute(script);
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.text, "Success.");
    }
}

TEST_F(MainFrameExecuteTest, StopsAtTheFailingStatementWithTheEnginesText) {
    struct Case {
        const char* statement;
        const char* inMessage;
    };
    const Case cases[] = {
        {"insert into missing_table values (3)", "MISSING_TABLE"},
        {"inser into t values (3, 'c')", "Token unknown"},
        {"insert into t values ('three', 'c')", "conversion error"},
    };
    for (const Case& c : cases) {
        // The recreate gives each case an empty t. The failing statement stands third among the
        // inserts: rows 1 and 2 stay committed, while 4 and 5 must not arrive.
        const SeenMessage seen =
            Execute("recreate table t (n integer, s varchar(20))^"
                    "insert into t values (1, 'a')^insert into t values (2, 'b')^" +
                    QByteArray(c.statement) +
                    "^insert into t values (4, 'd')^insert into t values (5, 'e')");
        EXPECT_EQ(seen.icon, QMessageBox::Critical) << c.statement;
        EXPECT_TRUE(seen.text.contains(QLatin1String(c.inMessage), Qt::CaseInsensitive))
            << seen.text.toStdString();
        EXPECT_EQ(Rows(), (std::map<int, std::string>{{1, "a"}, {2, "b"}})) << c.statement;
    }
}

TEST_F(MainFrameExecuteTest, AMissingDatabaseGivesTheEnginesTextAndRunsNothing) {
    BriselScript::CMainFrame elsewhere(Path("no-such-folder/brisel.db"));
    elsewhere.Editor()->SetText("create table t (n integer)");
    SeenMessage seen;
    RunWithDialogs([&] { elsewhere.OnExecute(); }, {AnswerMessage(seen)});
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_FALSE(seen.text.isEmpty());
    // The failed connection must not leave a new database file behind.
    EXPECT_FALSE(QFile::exists(Path("no-such-folder/brisel.db")));
}

TEST_F(MainFrameExecuteTest, ADatabaseInUseByAnotherProgramGivesTheEnginesText) {
    QProcess holder;
    holder.start(QStringLiteral("isql-fb"),
                 {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                  QString::fromStdString(database->Path())});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("select 'attached' from rdb$database;\n");
    QByteArray output;
    // A started process is not yet an attached one, so the loop waits until the query's answer
    // shows up. Output may arrive in pieces and is gathered; ten seconds without any end the loop.
    while (!output.contains("attached") && holder.waitForReadyRead(10000)) {
        output += holder.readAll();
    }
    ASSERT_TRUE(output.contains("attached")) << output.toStdString();

    const SeenMessage seen = Execute("create table t (n integer, s varchar(20))");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(seen.text.contains(QLatin1String("lock"))) << seen.text.toStdString();

    // End of input makes isql quit and let go of the database.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    // Nothing ran while the file was held.
    SeenMessage again = Execute("create table t (n integer, s varchar(20))");
    // Creating t here would fail if the first attempt had already made it.
    EXPECT_EQ(again.text, "Success.") << again.text.toStdString();
}

} // namespace
