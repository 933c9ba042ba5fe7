#include "support/xserver/SessionEnd.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/xserver/Xdotool.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int GoneWithinMs = 5000;
constexpr int SettleMs[] = {0, 400, 900};

bool EngineLoaded(const QProcess& program) {
    return HasLibraryLoaded(program.processId(), QStringLiteral("libEngine12.so"));
}

// Execute (F9) loads the engine and attaches the database; the key goes again until it has,
// as a key may come before the window has the focus.
bool EngineInUse(const QProcess& program, const XvfbServer& server) {
    if (EngineLoaded(program))
        return true;
    PressIn(server, QStringLiteral("BriselScript"), {QStringLiteral("key"), QStringLiteral("F9")});
    return EngineLoaded(program);
}

// Typed into the editor as a user does, then Execute.
RunReady ScriptRunning(const QString& script) {
    return [script, typed = false](const QProcess& program, const XvfbServer& server) mutable {
        if (!typed) {
            typed = PressIn(
                server, QStringLiteral("BriselScript"),
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("2"), script});
            return false;
        }
        return EngineInUse(program, server);
    };
}

// Half a second each (longer under load), each storing its number and the moment it began.
const char* const LongStatement =
    "create procedure p as declare i integer = 0; begin "
    "insert into probe select coalesce(max(n), 0) + 1, cast('now' as timestamp) from probe; "
    "while (i < 10000000) do i = i + 1; end";

} // namespace

// BriselScript on a real X server, after a script ran, ended every way a session ends, again
// and again: each run is gone within seconds and leaves the database free.
TEST(ScriptSessionEndTest, EveryEndOfTheSessionEndsTheProgramWithinSeconds) {
    TestEnvironment env;
    TestDatabase database(TestDatabase::Content::Schema, env.programFolder().toStdString());
    database.Release();
    const QString program = CopyProgram("briselscript", env.programFolder());

    for (const int settle : SettleMs) {
        for (const SessionEnd& end : SessionEnds()) {
            SCOPED_TRACE(testing::Message() << end.name << ", " << settle << " ms after the run");
            const EndedRun run = RunAndEnd(program, end, &EngineInUse, settle, GoneWithinMs);
            ASSERT_TRUE(run.ready) << run.output.toStdString();
            EXPECT_TRUE(run.gone) << run.output.toStdString();
            if (end.programSignal != SIGKILL) {
                EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
            }
        }
    }
    EXPECT_NO_THROW(database.Database());
}

// A script in the middle of its statements, ended every way but a kill: the statement in hand
// is cancelled and none after it runs, so the program is gone within the session's limit by
// its own end and nothing begun after the end came is stored.
TEST(ScriptSessionEndTest, AScriptInProgressStopsAtTheEndOfTheSession) {
    constexpr int Statements = 12;
    constexpr int GoneWithinLimitMs = 3000;
    TestEnvironment env;
    TestDatabase database(TestDatabase::Content::Schema, env.programFolder().toStdString());
    database.Execute("create table probe (n integer, made timestamp)");
    database.Execute(LongStatement);
    database.Release();
    const QString program = CopyProgram("briselscript", env.programFolder());
    const QString script = QStringLiteral("execute procedure p^").repeated(Statements);

    std::vector<SessionEnd> ends = SessionEnds();
    ends.insert(ends.end(), SessionEndsInTurn().begin(), SessionEndsInTurn().end());
    for (const SessionEnd& end : ends) {
        if (end.programSignal == SIGKILL)
            continue;
        SCOPED_TRACE(end.name);
        const EndedRun run = RunAndEnd(program, end, ScriptRunning(script), 700, GoneWithinLimitMs);
        ASSERT_TRUE(run.ready) << run.output.toStdString();
        EXPECT_TRUE(run.gone) << run.output.toStdString();
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
        const std::string sent = run.endSent.toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
        EXPECT_EQ(database.Query("select count(*) from probe where made > ?", {sent}),
                  TestDatabase::Rows{{"0"}});
        EXPECT_LT(std::stoi(database.Query("select count(*) from probe")[0][0]), Statements);
        database.Execute("delete from probe");
        database.Release();
    }
}
