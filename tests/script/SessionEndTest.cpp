#include "support/xserver/SessionEnd.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int GoneWithinMs = 5000;
constexpr int SettleMs[] = {0, 400, 900};

// Execute (F9) on the empty script loads the engine and attaches the database; the key goes
// again until it has, as a key may come before the window has the focus. The server is the
// run's own, so its one window of that name is the program's.
bool EngineInUse(const QProcess& program, const XvfbServer& server) {
    if (HasLibraryLoaded(program.processId(), QStringLiteral("libEngine12.so")))
        return true;
    QProcess xdotool;
    xdotool.setProcessEnvironment(server.ProgramEnvironment());
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                   QStringLiteral("--name"), QStringLiteral("BriselScript"),
                   QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                   QStringLiteral("F9")});
    xdotool.waitForFinished(10000);
    return HasLibraryLoaded(program.processId(), QStringLiteral("libEngine12.so"));
}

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
