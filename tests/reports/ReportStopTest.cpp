#include "reports/CReportStop.h"
#include "reports/CReportWorkers.h"

#include "core/CDatabaseWorkers.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestFiles.h"
#include "support/reports/CRecordingReportListener.h"
#include "support/reports/GuardTour.h"
#include "support/reports/GuardTourTest.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// sp_report with the same outputs, its body a loop that never ends by itself.
std::string EndlessReport(const std::string& loop) {
    return "alter procedure sp_report (a_from timestamp, a_to timestamp) returns ("
           "R_CATEGORY_ID varchar(50) character set utf8, "
           "R_CATEGORY_NAME varchar(255) character set utf8, "
           "R_UNIT_ID varchar(50) character set utf8, "
           "R_UNIT_NAME varchar(255) character set utf8, "
           "R_TERM_ID varchar(8) character set utf8, "
           "R_TERM_NAME varchar(255) character set utf8, "
           "R_TOTAL_SEC integer, R_DELTA_HOUR integer, R_DELTA_MIN integer, "
           "R_DELTA_SEC integer, R_DELTA_PREV_HOUR integer, R_DELTA_PREV_MIN integer, "
           "R_DELTA_PREV_SEC integer, R_REG_DT_CATEGORY timestamp, R_REG_DT timestamp) "
           "as declare variable i bigint = 0; begin "
           "while (1 = 1) do begin " +
           loop + " end suspend; end";
}

class ReportStopTest : public GuardTourTest {
protected:
    CDatabaseWorkers m_workers;
};

// Each phase here would go on for ever; a stop ends it within a second all the same, and
// the run shows nothing more and leaves no connection, file or place behind.
TEST_F(ReportStopTest, AStopEndsTheRunWithinASecondInEveryPhase) {
    struct Phase {
        const char* name;
        std::string procedure; // empty: sp_report as it is
        bool endlessStylesheet;
        QString page; // shown before the phase
    };
    const std::vector<Phase> phases = {
        {"transformation", {}, true, "Making report. Please wait..."},
        // the engine runs a selectable procedure from its first fetch on
        {"query", EndlessReport("i = i + 1;"), false, "Making XML. Please wait..."},
        {"XML", EndlessReport("i = i + 1; R_TERM_ID = 'T'; suspend;"), false,
         "Making XML. Please wait..."},
    };
    TestDatabase database;
    FillGuardTour(database);
    WriteFileBytes(m_rpt + "endless.xsl", EndlessStylesheet());
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        if (!phase.procedure.empty())
            database.Execute(phase.procedure);
        const auto listener = std::make_shared<CRecordingReportListener>();
        CReportWorkers workers(m_workers);
        const auto stop =
            workers.Start(Job(phase.endlessStylesheet ? "endless.xsl" : "default.xsl"),
                          database.Database(), listener);
        ASSERT_TRUE(listener->WaitForPage(phase.page));
        std::this_thread::sleep_for(300ms); // well into the phase

        QElapsedTimer timer;
        timer.start();
        stop->Request();
        while (workers.Running() > 0 && timer.elapsed() < 30000)
            std::this_thread::sleep_for(5ms);
        EXPECT_LT(timer.elapsed(), 1000);
        ASSERT_EQ(workers.Running(), 0);

        EXPECT_TRUE(listener->Report().isEmpty());
        EXPECT_TRUE(listener->Errors().isEmpty()) << listener->Errors().join("\n").toStdString();
        EXPECT_TRUE(CDatabaseWorkers::Exclusive(m_workers).Held());
        EXPECT_EQ(database.Query("select count(*) from mon$attachments where mon$system_flag = 0"),
                  TestDatabase::Rows{{"1"}})
            << "the run's connection is closed";
        EXPECT_EQ(QDir(m_rpt).entryList({"run-*"}, QDir::AllEntries), QStringList{});
    }
}

} // namespace
