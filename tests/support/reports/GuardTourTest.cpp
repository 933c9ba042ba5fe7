/*
 * Shares one filled database among the suite's tests and builds their report jobs. Since the rows
 * are filled in once, a change made by one test is seen by those after it.
 */
#include "support/reports/GuardTourTest.h"

#include "reports/ReportChoice.h"
#include "support/reports/GuardTour.h"

const Terms GuardTourTest::TermsInUse{"Reader",  "Category",   "Unit",
                                      "Readers", "Categories", "Units"};
std::unique_ptr<TestDatabase> GuardTourTest::s_database;

void GuardTourTest::SetUpTestSuite() {
    s_database = std::make_unique<TestDatabase>();
    FillGuardTour(*s_database);
}

void GuardTourTest::TearDownTestSuite() {
    s_database.reset();
}

void GuardTourTest::SetUp() {
    m_rpt = InstallStylesheets(m_env.programFolder());
}

ReportJob GuardTourTest::Job(const QString& stylesheet, bool allDates, const QString& title) const {
    ReportChoice choice;
    choice.dateFrom = QDate(2026, 1, 1);
    choice.dateTo = QDate(2026, 1, 2);
    choice.allDates = allDates;
    choice.allCategories = choice.allUnits = choice.allReaders = true;
    ReportJob job = MakeReportJob(MakeReportParams(choice, m_rpt), title, TermsInUse, m_rpt);
    // Set after MakeReportJob, so the caller's stylesheet replaces whichever path the choice led
    // to.
    job.params.StylesheetPath = m_rpt + stylesheet;
    return job;
}
