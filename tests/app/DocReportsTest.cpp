/*
 * Checks what the document hands over when a report or the list of registrations is opened. The
 * document looks for empty registers first, then asks for the choices, and turns them into a
 * ReportJob that the recording fixture keeps. The tests set the registers and the answer and then
 * read the job and the global title.
 */
#include "core/Globals.h"
#include "support/core/CRecordingDocUi.h"
#include "support/core/DocFixture.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class DocReportsTest : public ::testing::Test, protected DocFixture {
protected:
    // One database serves the whole suite and is cleaned before each test, which avoids making a
    // new one every time.
    static void SetUpTestSuite() { s_database = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_database.reset(); }

    void SetUp() override {
        s_database->Clean();
        // A known title, so that a test can tell whether a command changed it.
        ReportTitle = "Last report";
        MakeDocument(m_ui, s_database->Database(), m_env.programFolder());
    }
    void TearDown() override { DropDocument(); }

    // Each register gets at most one entry, enough for it to count as defined.
    static void AddRegisters(bool readers, bool categories, bool units) {
        if (readers)
            s_database->Execute("execute procedure sp_add_term( ?, ? )", {"00A1", "Gate"});
        if (categories)
            s_database->Execute("execute procedure sp_add_category( ?, ? )", {"C1", "Ana"});
        if (units)
            s_database->Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U1", "North"});
    }

    static std::unique_ptr<TestDatabase> s_database;
    TestEnvironment m_env;
    CRecordingDocUi m_ui;
};

std::unique_ptr<TestDatabase> DocReportsTest::s_database;

TEST_F(DocReportsTest, CreateReportNamesTheFirstEmptyRegister) {
    struct Case {
        bool readers, categories, units;
        const char* plural;
    };
    // The expected word follows the order readers, categories, units. With readers and units both
    // missing the message would name the readers; with categories missing and units present it
    // names the categories.
    for (const Case& c :
         {Case{false, false, false, "Readers"}, Case{false, true, true, "Readers"},
          Case{true, false, false, "Categories"}, Case{true, false, true, "Categories"},
          Case{true, true, false, "Units"}}) {
        SCOPED_TRACE(c.plural);
        s_database->Clean();
        AddRegisters(c.readers, c.categories, c.units);
        m_ui.Clear();
        document->OnCreateReport();
        EXPECT_EQ(m_ui.Events(), QStringList{QString("error:No %1 found in the database.\n"
                                                     "Please define %1 first.")
                                                 .arg(c.plural)});
    }
    // The check comes before the dialog: with an empty register the user is not asked for choices,
    // no job is opened and the title stays.
    EXPECT_EQ(reports.asked, 0);
    EXPECT_TRUE(reports.opened.empty());
    EXPECT_EQ(ReportTitle, "Last report");
}

TEST_F(DocReportsTest, CreateReportRunsTheChoicesThroughTheirStylesheet) {
    AddRegisters(true, true, true);
    struct Case {
        bool grouping;
        int groupBy;
        const char* stylesheet;
    };
    // The group number counts only when grouping is on: number 2 gives default.xsl without
    // grouping and byTerminals.xsl with it. With grouping on but nothing picked, -1, the plain
    // stylesheet is used again.
    for (const Case& c : {Case{false, 2, "default.xsl"}, Case{true, 0, "byCategories.xsl"},
                          Case{true, 1, "byUnits.xsl"}, Case{true, 2, "byTerminals.xsl"},
                          Case{true, 3, "byTimeCategories.xsl"}, Case{true, -1, "default.xsl"}}) {
        SCOPED_TRACE(c.stylesheet);
        ReportChoice choice;
        choice.dateFrom = QDate(2024, 3, 5);
        choice.dateTo = QDate(2024, 4, 10);
        choice.grouping = c.grouping;
        choice.groupBy = c.groupBy;
        choice.allUnits = true;
        choice.categoryId = "C1";
        choice.unitId = "U1";
        choice.readerId = "00A1";
        choice.title = "Night tour";
        reports.answer = choice;
        // Jobs of the round before are dropped, so the size check below means exactly one job for
        // each case.
        reports.opened.clear();
        document->OnCreateReport();
        ASSERT_EQ(reports.opened.size(), 1u);
        const ReportJob& job = reports.opened[0];
        EXPECT_EQ(job.mode, ReportJob::Mode::Report);
        EXPECT_EQ(job.params.StylesheetPath, AppFolder + "rpt/" + c.stylesheet);
        EXPECT_EQ(job.rptFolder, AppFolder + "rpt/");
        EXPECT_EQ(job.params.DateFrom, QDate(2024, 3, 5));
        EXPECT_EQ(job.params.DateTo, QDate(2024, 4, 10));
        EXPECT_FALSE(job.params.AllCategories);
        EXPECT_TRUE(job.params.AllUnits);
        EXPECT_EQ(job.params.CategoryId, "C1");
        EXPECT_EQ(job.params.TerminalId, "00A1");
        EXPECT_EQ(job.title, "Night tour");
        EXPECT_EQ(job.texts.columnTerminal, "Reader");
    }
    EXPECT_EQ(ReportTitle, "Night tour");
    EXPECT_TRUE(m_ui.Events().isEmpty());
}

TEST_F(DocReportsTest, ARunKeepsTheTitleAndTermsItStartedWith) {
    AddRegisters(true, true, true);
    reports.answer = ReportChoice{};
    reports.answer->title = "Morning";
    document->OnCreateReport();
    // The globals change after the job was opened. The job must carry its own copies, or a report
    // that is still running would change its title and column heads halfway.
    ReportTitle = "Changed";
    theTerms.reader = "Checkpoint";
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].title, "Morning");
    EXPECT_EQ(reports.opened[0].texts.columnTerminal, "Reader");
}

TEST_F(DocReportsTest, ACancelledDialogOpensNothing) {
    AddRegisters(true, true, true);
    // No answer was set, which stands for a cancelled dialog. The registers are filled, so the
    // dialog is reached and counted once.
    document->OnCreateReport();
    EXPECT_EQ(reports.asked, 1);
    EXPECT_TRUE(reports.opened.empty());
    EXPECT_EQ(ReportTitle, "Last report");
}

TEST_F(DocReportsTest, RegistrationsListEverythingUnderTheTitleRegs) {
    // No registers are filled here: the listing needs none of them and asks nothing, but it does
    // replace the title.
    document->OnRegistrations();
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].mode, ReportJob::Mode::Listing);
    EXPECT_EQ(reports.opened[0].params.StylesheetPath, AppFolder + "rpt/regs.xsl");
    EXPECT_EQ(ReportTitle, "Regs");
    EXPECT_EQ(reports.asked, 0);
}

} // namespace
