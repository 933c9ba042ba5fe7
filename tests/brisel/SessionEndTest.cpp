#include "support/brisel/BriselAppFixture.h"

#include "platform/os/InstanceLock.h"
#include "support/env/TestFiles.h"
#include "support/xserver/SessionEnd.h"

#include <QFile>

#include <csignal>

namespace {

// What the session allows a program before it kills it.
constexpr int GoneWithinMs = 5000;
// Each round ends the runs a little later after the attach.
constexpr int SettleMs[] = {0, 400, 900};

} // namespace

// Brisel on a real X server, at its password dialog with the database attached, ended every
// way a session ends, again and again: each run is gone within seconds, its instance lock and
// the database free for the next start.
class SessionEndTest : public BriselAppFixture {
protected:
    void SetUp() override {
        m_program = CopyProgram("brisel", m_env.programFolder());
        PrepareReturningUser();
        MakeDatabase();
    }

    QString m_program;
};

TEST_F(SessionEndTest, EveryEndOfTheSessionEndsTheProgramWithinSeconds) {
    const QString database = m_env.programFile("brisel.db");
    const RunReady attached = [&database](const QProcess& program, const XvfbServer&) {
        return HasFileOpen(program.processId(), database);
    };
    for (const int settle : SettleMs) {
        for (const SessionEnd& end : SessionEnds()) {
            SCOPED_TRACE(testing::Message()
                         << end.name << ", " << settle << " ms after the attach");
            const EndedRun run = RunAndEnd(m_program, end, attached, settle, GoneWithinMs);
            ASSERT_TRUE(run.ready) << run.output.toStdString();
            EXPECT_TRUE(run.gone) << run.output.toStdString();
            if (end.programSignal != SIGKILL) {
                EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
                // 1 where the server went first, 0 where the signal was handled first.
                if (end.serverSignal == 0)
                    EXPECT_EQ(run.code, 0);
                else if (end.programSignal == 0)
                    EXPECT_EQ(run.code, 1);
                else
                    EXPECT_TRUE(run.code == 0 || run.code == 1) << run.code;
            }
            InstanceLock lock;
            EXPECT_EQ(lock.Acquire(), InstanceLock::Result::Acquired);
        }
    }
    // Nobody holds the file any more.
    EXPECT_NO_THROW(m_database->Database());
}
