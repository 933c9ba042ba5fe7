/*
 * Makes whole reports from a database and compares the resulting pages, status messages and errors
 * with what a user should see. A test shapes a ReportJob, CReportRun queries the database, makes
 * XML and transforms it with a stylesheet, and a recording listener keeps what was shown;
 * ReportPage then splits the final page into headings and tables. Tests of parallel, held and
 * stopped runs start the job through CReportWorkers instead and have to wait for the listener or
 * the workers before they look at results. The runs of a test share one CDatabaseWorkers, whose
 * exclusive hold tells whether a run is still going on.
 */
#include "reports/CReportRun.h"

#include "reports/CReportStop.h"
#include "reports/CReportWorkers.h"

#include "core/CDatabaseWorkers.h"
#include "core/Terms.h"
#include "reports/ReportChoice.h"
#include "resources/TextEntries.h"
#include "resources/Texts.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/reports/CGatedReportListener.h"
#include "support/reports/CRecordingReportListener.h"
#include "support/reports/GuardTour.h"
#include "support/reports/GuardTourTest.h"
#include "support/reports/ReportPage.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<QStringList>;

// A page shows a name with its ID in brackets. Reader 0002 is expected as its bare ID throughout.
const QString C3 = GuardTourC3() + " (C3)";
const QString Gate = "Gate (0001)";
const QString Ana = "Ana (C1)";
const QString North = "North (U1)";
const QString South = "South (U2)";
const QString None = QString::fromUtf8("\u2014"); // the dash of a row without one

QString Day1(const char* time) {
    return QString("01.01.2026 ") + time;
}
QString Day2(const char* time) {
    return QString("02.01.2026 ") + time;
}

// Tests that need other data than the guard tour make a TestDatabase of their own and pass it to
// Run, so the inherited database stays as the other tests expect it.
class ReportRunTest : public GuardTourTest {
protected:
    // Runs the job to its end on this thread.
    std::shared_ptr<CRecordingReportListener> Run(const ReportJob& job,
                                                  const DatabasePtr& database) {
        // The run is over when Run returns, so callers can read the listener at once, without
        // waiting for its end.
        auto listener = std::make_shared<CRecordingReportListener>();
        CReportRun(job, database, m_workers, listener, m_stop).Run();
        return listener;
    }
    std::shared_ptr<CRecordingReportListener> Run(const ReportJob& job) {
        return Run(job, s_database->Database());
    }

    // The page of a run that must have succeeded.
    ReportPage Page(const ReportJob& job) {
        // A failed expectation does not leave this method: after an error the page is still
        // parsed, and the callers' checks of table counts have to stop the test before it indexes
        // into an empty list.
        const auto listener = Run(job);
        EXPECT_TRUE(listener->Errors().isEmpty()) << listener->Errors().join("\n").toStdString();
        return ReportPage::Parse(listener->Report());
    }

    // No run leaves files behind.
    void ExpectOnlyStylesheets() const {
        // Folders are listed too, so a working folder left in m_rpt fails the comparison just as a
        // file does. Both lists come in QDir's default order by name and can be compared directly.
        EXPECT_EQ(QDir(m_rpt).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QDir(BRISEL_SOURCE_DIR "/rpt").entryList({"*.xsl"}, QDir::Files));
    }

    CDatabaseWorkers m_workers;
    // Handed to runs on this thread and never requested. Tests that stop a run use the stop that
    // Start returns.
    const std::shared_ptr<CReportStop> m_stop = std::make_shared<CReportStop>();
};

const QStringList ReaderColumns = {"SN",      "Reader",    "Category",  "Unit",
                                   "Arrival", "Departure", "Difference"};

// Rows go by reader, then by departure. Ana's first three rows share the arrival 08:10:00, so
// their differences grow from 0:00:00 to 1:30:31; after Ben's row at 10:00:00 her next one starts
// again with its own arrival, 10:05:00. Rows without a category have neither arrival nor
// difference.
TEST_F(ReportRunTest, TheDefaultReportListsEveryRowByReaderAndTime) {
    const ReportPage page = Page(Job("default.xsl"));
    EXPECT_EQ(page.Headings("h1"), QStringList{"Tour"});
    const QStringList paragraphs = page.Headings("p");
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0], QString::fromUtf8("01.01.2026. \u2013 02.01.2026."));
    // The second paragraph is a time that changes with each run, so just its format is checked.
    EXPECT_TRUE(QDateTime::fromString(paragraphs[1], "dd.MM.yyyy HH:mm:ss").isValid())
        << paragraphs[1].toStdString();
    EXPECT_EQ(paragraphs[2], "n = 11");
    const Rows expected = {
        ReaderColumns,
        {"1", Gate, None, North, "", Day1("08:00:00"), ""},
        {"2", Gate, Ana, None, Day1("08:10:00"), Day1("08:10:00"), "0:00:00"},
        {"3", Gate, Ana, North, Day1("08:10:00"), Day1("08:25:30"), "0:15:30"},
        {"4", Gate, Ana, None, Day1("08:10:00"), Day1("09:40:31"), "1:30:31"},
        {"5", Gate, "Ben (C2)", None, Day1("10:00:00"), Day1("10:00:00"), "0:00:00"},
        {"6", Gate, Ana, None, Day1("10:05:00"), Day1("10:05:00"), "0:00:00"},
        {"7", Gate, C3, None, Day2("07:00:00"), Day2("07:00:00"), "0:00:00"},
        {"8", Gate, C3, South, Day2("07:00:00"), Day2("07:20:00"), "0:20:00"},
        {"9", "0002", None, North, "", Day1("08:30:00"), ""},
        {"10", "0002", None, South, "", Day1("09:30:00"), ""},
        {"11", "0002", None, None, "", Day1("09:45:00"), ""},
    };
    ASSERT_EQ(page.Tables().size(), 1u);
    EXPECT_EQ(page.Tables()[0], expected);
    ExpectOnlyStylesheets();
}

// Each group numbers its rows from 1, and its heading adds up their differences, an empty one
// counting as zero. Ana's is 0:00:00 + 0:15:30 + 1:30:31 + 0:00:00 = 1:46:01.
TEST_F(ReportRunTest, GroupedReportsHeadEachGroupWithItsCountAndTime) {
    struct Group {
        QString heading;
        Rows rows; // without the header row
    };
    struct Case {
        const char* stylesheet;
        QStringList columns;
        std::vector<Group> groups;
    };
    const QString none = None;
    // The group of rows without a category or unit comes first. Reader groups follow the text
    // shown, so "0002" stands before "Gate (0001)", while the default report has reader 0001
    // first.
    const std::vector<Case> cases = {
        {"byCategories.xsl",
         {"SN", "Reader", "Unit", "Arrival", "Departure", "Difference"},
         {{"Category: " + none + " (n = 4; \u03a3 Difference = 0:00:00)",
           {{"1", Gate, North, "", Day1("08:00:00"), ""},
            {"2", "0002", North, "", Day1("08:30:00"), ""},
            {"3", "0002", South, "", Day1("09:30:00"), ""},
            {"4", "0002", None, "", Day1("09:45:00"), ""}}},
          {"Category: Ana (C1) (n = 4; \u03a3 Difference = 1:46:01)",
           {{"1", Gate, None, Day1("08:10:00"), Day1("08:10:00"), "0:00:00"},
            {"2", Gate, North, Day1("08:10:00"), Day1("08:25:30"), "0:15:30"},
            {"3", Gate, None, Day1("08:10:00"), Day1("09:40:31"), "1:30:31"},
            {"4", Gate, None, Day1("10:05:00"), Day1("10:05:00"), "0:00:00"}}},
          {"Category: Ben (C2) (n = 1; \u03a3 Difference = 0:00:00)",
           {{"1", Gate, None, Day1("10:00:00"), Day1("10:00:00"), "0:00:00"}}},
          {"Category: " + C3 + " (n = 2; \u03a3 Difference = 0:20:00)",
           {{"1", Gate, None, Day2("07:00:00"), Day2("07:00:00"), "0:00:00"},
            {"2", Gate, South, Day2("07:00:00"), Day2("07:20:00"), "0:20:00"}}}}},
        {"byUnits.xsl",
         {"SN", "Reader", "Category", "Arrival", "Departure", "Difference"},
         {{"Unit: " + none + " (n = 6; \u03a3 Difference = 1:30:31)",
           {{"1", Gate, Ana, Day1("08:10:00"), Day1("08:10:00"), "0:00:00"},
            {"2", Gate, Ana, Day1("08:10:00"), Day1("09:40:31"), "1:30:31"},
            {"3", Gate, "Ben (C2)", Day1("10:00:00"), Day1("10:00:00"), "0:00:00"},
            {"4", Gate, Ana, Day1("10:05:00"), Day1("10:05:00"), "0:00:00"},
            {"5", Gate, C3, Day2("07:00:00"), Day2("07:00:00"), "0:00:00"},
            {"6", "0002", None, "", Day1("09:45:00"), ""}}},
          {"Unit: North (U1) (n = 3; \u03a3 Difference = 0:15:30)",
           {{"1", Gate, None, "", Day1("08:00:00"), ""},
            {"2", Gate, Ana, Day1("08:10:00"), Day1("08:25:30"), "0:15:30"},
            {"3", "0002", None, "", Day1("08:30:00"), ""}}},
          {"Unit: South (U2) (n = 2; \u03a3 Difference = 0:20:00)",
           {{"1", Gate, C3, Day2("07:00:00"), Day2("07:20:00"), "0:20:00"},
            {"2", "0002", None, "", Day1("09:30:00"), ""}}}}},
        {"byTerminals.xsl",
         {"SN", "Category", "Unit", "Arrival", "Departure", "Difference"},
         {{"Reader: 0002 (n = 3; \u03a3 Difference = 0:00:00)",
           {{"1", None, North, "", Day1("08:30:00"), ""},
            {"2", None, South, "", Day1("09:30:00"), ""},
            {"3", None, None, "", Day1("09:45:00"), ""}}},
          {"Reader: Gate (0001) (n = 8; \u03a3 Difference = 2:06:01)",
           {{"1", None, North, "", Day1("08:00:00"), ""},
            {"2", Ana, None, Day1("08:10:00"), Day1("08:10:00"), "0:00:00"},
            {"3", Ana, North, Day1("08:10:00"), Day1("08:25:30"), "0:15:30"},
            {"4", Ana, None, Day1("08:10:00"), Day1("09:40:31"), "1:30:31"},
            {"5", "Ben (C2)", None, Day1("10:00:00"), Day1("10:00:00"), "0:00:00"},
            {"6", Ana, None, Day1("10:05:00"), Day1("10:05:00"), "0:00:00"},
            {"7", C3, None, Day2("07:00:00"), Day2("07:00:00"), "0:00:00"},
            {"8", C3, South, Day2("07:00:00"), Day2("07:20:00"), "0:20:00"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stylesheet);
        const ReportPage page = Page(Job(c.stylesheet));
        // Both counts are asserted before the loop, which uses one index for headings, tables and
        // expected groups.
        ASSERT_EQ(page.Headings("h2").size(), c.groups.size());
        ASSERT_EQ(page.Tables().size(), c.groups.size());
        for (size_t i = 0; i < c.groups.size(); ++i) {
            EXPECT_EQ(page.Headings("h2")[i], c.groups[i].heading);
            Rows expected = c.groups[i].rows;
            // The header is the first row of each parsed table, so it is put in front of the
            // group's rows.
            expected.insert(expected.begin(), c.columns);
            EXPECT_EQ(page.Tables()[i], expected) << "group " << i + 1;
        }
        // The count at the end is for the whole report, however it is grouped: 4 + 4 + 1 + 2 by
        // category, 6 + 3 + 2 by unit, 3 + 8 by reader.
        EXPECT_EQ(page.Headings("p").back(), "n = 11");
    }
}

// Two levels of headings: h2 for a day, h3 for a category within it. The first three categories
// make up the first day, 4 + 4 + 1 = 9 rows, and the last one the second day with 2. Within a
// category the rows of both readers are mixed and go by time alone.
TEST_F(ReportRunTest, TimeAndCategoriesGroupsTheDaysThenTheirCategoriesByTime) {
    const ReportPage page = Page(Job("byTimeCategories.xsl"));
    EXPECT_EQ(page.Headings("h2"),
              (QStringList{"01.01.2026. (n = 9; \u03a3 Difference = 1:46:01)",
                           "02.01.2026. (n = 2; \u03a3 Difference = 0:20:00)"}));
    EXPECT_EQ(page.Headings("h3"),
              (QStringList{"Category: " + None + " (n = 4; \u03a3 Difference = 0:00:00)",
                           "Category: Ana (C1) (n = 4; \u03a3 Difference = 1:46:01)",
                           "Category: Ben (C2) (n = 1; \u03a3 Difference = 0:00:00)",
                           "Category: " + C3 + " (n = 2; \u03a3 Difference = 0:20:00)"}));
    const QStringList columns = {"SN", "Time", "Reader", "Unit", "Arrival", "Difference"};
    // One table for each category heading, not for each day. The day is in the heading, so the
    // Time column has the time alone, while Arrival keeps its date.
    const std::vector<Rows> expected = {
        {columns,
         {"1", "08:00:00", Gate, North, "", ""},
         {"2", "08:30:00", "0002", North, "", ""},
         {"3", "09:30:00", "0002", South, "", ""},
         {"4", "09:45:00", "0002", None, "", ""}},
        {columns,
         {"1", "08:10:00", Gate, None, Day1("08:10:00"), "0:00:00"},
         {"2", "08:25:30", Gate, North, Day1("08:10:00"), "0:15:30"},
         {"3", "09:40:31", Gate, None, Day1("08:10:00"), "1:30:31"},
         {"4", "10:05:00", Gate, None, Day1("10:05:00"), "0:00:00"}},
        {columns, {"1", "10:00:00", Gate, None, Day1("10:00:00"), "0:00:00"}},
        {columns,
         {"1", "07:00:00", Gate, None, Day2("07:00:00"), "0:00:00"},
         {"2", "07:20:00", Gate, South, Day2("07:00:00"), "0:20:00"}},
    };
    EXPECT_EQ(page.Tables(), expected);
}

TEST_F(ReportRunTest, FiltersAndAllDatesChooseTheRows) {
    ReportJob job = Job("default.xsl");
    job.params.AllTerminals = false;
    job.params.TerminalId = "0002";
    ReportPage page = Page(job);
    ASSERT_EQ(page.Tables().size(), 1u);
    // Table sizes include the header row: reader 0002 has 3 rows, which gives 4, and category C3
    // has 2, which gives 3.
    EXPECT_EQ(page.Tables()[0].size(), 4u);
    EXPECT_EQ(page.Tables()[0][1][1], "0002");

    job = Job("default.xsl");
    job.params.AllCategories = false;
    job.params.CategoryId = "C3";
    job.params.AllDates = true;
    page = Page(job);
    // The paragraph with the period is left out, so the time of making and the row count remain.
    EXPECT_EQ(page.Headings("p").size(), 2u) << "no period with every date";
    ASSERT_EQ(page.Tables().size(), 1u);
    EXPECT_EQ(page.Tables()[0].size(), 3u);
    EXPECT_EQ(page.Tables()[0][2][2], C3);
}

TEST_F(ReportRunTest, TheListingShowsEveryStoredRegistration) {
    const auto listener = Run(MakeListingJob("Regs", TermsInUse, m_rpt));
    // A listing shows a single status page, without the querying and XML steps that the other
    // reports announce.
    EXPECT_EQ(listener->Pages(),
              QStringList{"<html><body>Making report. Please wait...</body></html>"});
    const ReportPage page = ReportPage::Parse(listener->Report());
    EXPECT_EQ(page.Headings("h1"), QStringList{"Registrations"});
    ASSERT_EQ(page.Tables().size(), 1u);
    const Rows rows = page.Tables()[0];
    // A header and 12 registrations. The last is from midnight on 3 January, a day past the period
    // of the default report, and is listed all the same.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0],
              (QStringList{"SN", "Time", "Reader", "iButton", "Downloaded", "Totalling count"}));
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"1", Day1("08:00:00"), "0001", "P1"}));
    // A registration without a totalling count has an empty cell, while a stored zero is shown as
    // "0"; the two must not be confused.
    EXPECT_EQ(rows[1][5], "");
    EXPECT_EQ(rows[12].mid(0, 4), (QStringList{"12", "03.01.2026 00:00:00", "0001", "G1"}));
    EXPECT_EQ(rows[12][5], "0");
    ExpectOnlyStylesheets();
}

// Headings come from two places: the reader column from the terms passed in, the other columns and
// the title from the language texts.
TEST_F(ReportRunTest, TheListingSpeaksTheLanguageInUse) {
    using namespace TextEntries;
    const BriselText serbian[] = {
        S(145, "RB"),
        S(136, "Vreme"),
        S(32820, "iButton"),
        S(33204, "Preuzeto"),
        S(32824, "Brojač"),
        S(33205, "Registracije"),
        End(),
    };
    SetLanguageTexts(serbian);
    const Terms terms{QString::fromUtf8("Čitač"),  "Kategorija", "Jedinica",
                      QString::fromUtf8("Čitači"), "Kategorije", "Jedinice"};
    const ReportJob job = MakeListingJob("Regs", terms, m_rpt);
    // The texts are taken away before the run, so Serbian headings can come only from what
    // MakeListingJob put into the job. It also keeps the language from reaching later tests if an
    // assertion below ends this one.
    SetLanguageTexts(nullptr);
    const auto listener = Run(job);
    ASSERT_TRUE(listener->Errors().isEmpty()) << listener->Errors().join("\n").toStdString();
    const ReportPage page = ReportPage::Parse(listener->Report());
    EXPECT_EQ(page.Headings("h1"), QStringList{"Registracije"});
    ASSERT_EQ(page.Tables().size(), 1u);
    EXPECT_EQ(page.Tables()[0][0],
              (QStringList{"RB", "Vreme", QString::fromUtf8("Čitač"), "iButton", "Preuzeto",
                           QString::fromUtf8("Brojač")}));
}

TEST_F(ReportRunTest, ReportsShowTheirStatesInOrder) {
    const auto listener = Run(Job("default.xsl"));
    // Pages holds the status pages alone; the finished report is kept apart in Report.
    EXPECT_EQ(listener->Pages(),
              (QStringList{"<html><body>Querying database. Please wait...</body></html>",
                           "<html><body>Making XML. Please wait...</body></html>",
                           "<html><body>Making report. Please wait...</body></html>"}));
    EXPECT_FALSE(listener->Report().isEmpty());
}

TEST_F(ReportRunTest, TitleAndColumnTextsArriveAsTheyAre) {
    // The title mixes both kinds of quote, an ampersand and tags. It has to read back as plain
    // text, with the tags still visible in the heading and not taken as markup.
    ReportJob job = Job("default.xsl", false, "Both ' and \" & <b>not bold</b>");
    job.texts.columnSN = "N'o \"#\"";
    job.texts.columnTerminal = QString::fromUtf8("Čitač");
    const ReportPage page = Page(job);
    EXPECT_EQ(page.Headings("h1"), QStringList{"Both ' and \" & <b>not bold</b>"});
    ASSERT_EQ(page.Tables().size(), 1u);
    EXPECT_EQ(page.Tables()[0][0].mid(0, 2),
              (QStringList{"N'o \"#\"", QString::fromUtf8("Čitač")}));
}

// Each case spoils one thing in a job that otherwise works. A failure gives a single error, which
// opens with a fixed sentence and also holds the reason, then a last status page that says the
// same, and no report.
TEST_F(ReportRunTest, AFailureShowsOneErrorAndAPageThatSaysSo) {
    struct Case {
        const char* what;
        std::function<void(ReportJob&)> spoil;
        QString reason; // a part of the error
    };
    const QString missing = m_rpt + "missing.xsl";
    const std::vector<Case> cases = {
        {"missing stylesheet", [&](ReportJob& job) { job.params.StylesheetPath = missing; },
         missing},
        {"malformed stylesheet",
         [&](ReportJob& job) {
             // The start tag is never closed, so this is not even well-formed XML.
             WriteFileBytes(m_rpt + "bad.xsl", "<xsl:stylesheet version='1.0'");
             job.params.StylesheetPath = m_rpt + "bad.xsl";
         },
         "bad.xsl"},
        {"unknown instruction",
         [&](ReportJob& job) {
             // Well-formed XML this time, with an element in the XSLT namespace that the language
             // does not have. The error has to name it.
             WriteFileBytes(m_rpt + "bad.xsl",
                            "<xsl:stylesheet version='1.0' "
                            "xmlns:xsl='http://www.w3.org/1999/XSL/Transform'><xsl:template "
                            "match='/'><p><xsl:bogus-element/></p></xsl:template>"
                            "</xsl:stylesheet>");
             job.params.StylesheetPath = m_rpt + "bad.xsl";
         },
         "xsl:bogus-element"},
        {"stylesheet that stops",
         [&](ReportJob& job) {
             // The stylesheet is valid and ends the transformation itself; its own message has to
             // reach the user.
             WriteFileBytes(m_rpt + "stop.xsl",
                            "<xsl:stylesheet version='1.0' "
                            "xmlns:xsl='http://www.w3.org/1999/XSL/Transform'><xsl:template "
                            "match='/'><xsl:message terminate='yes'>no pages</xsl:message>"
                            "</xsl:template></xsl:stylesheet>");
             job.params.StylesheetPath = m_rpt + "stop.xsl";
         },
         "no pages"},
        {"missing folder", [&](ReportJob& job) { job.rptFolder = m_rpt + "gone/"; }, "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportJob job = Job("default.xsl");
        c.spoil(job);
        const auto listener = Run(job);
        ASSERT_EQ(listener->Errors().size(), 1);
        EXPECT_TRUE(listener->Errors()[0].startsWith("The report could not be made.\n\n"));
        EXPECT_TRUE(listener->Errors()[0].contains(c.reason))
            << listener->Errors()[0].toStdString();
        EXPECT_EQ(listener->Pages().last(),
                  "<html><body>The report could not be made.</body></html>");
        EXPECT_TRUE(listener->Report().isEmpty());
        // Both names are removed after every case, whether or not the case wrote them, since the
        // check that follows accepts only the original stylesheets.
        QFile::remove(m_rpt + "bad.xsl");
        QFile::remove(m_rpt + "stop.xsl");
        ExpectOnlyStylesheets();
    }
}

// Such characters come in with imports; XML allows none of them, so each is shown as U+FFFD.
TEST_F(ReportRunTest, NamesHoldingCharactersXmlForbidsStillShowTheirRows) {
    // Gives 30 characters: the four listed, 8 from U+0001 to U+0008 and 18 from U+000E to U+001F.
    // Tab, line feed and carriage return are allowed in XML and left out.
    std::vector<char32_t> forbidden = {0x0B, 0x0C, 0xFFFE, 0xFFFF};
    for (char32_t c = 0x01; c <= 0x08; ++c)
        forbidden.push_back(c);
    for (char32_t c = 0x0E; c <= 0x1F; ++c)
        forbidden.push_back(c);
    const auto holding = [](const char* name, char32_t c) {
        // The length has to be given, because a single character has no terminator behind it.
        return QString(name) + QString::fromUcs4(&c, 1);
    };
    TestDatabase db;
    db.Execute("execute procedure sp_add_term( ?, ? )",
               {"0001", holding("Gate", 0x1A).toStdString()});
    db.Execute("execute procedure SP_ADD_UNIT( ?, ? )",
               {"U1", holding("North", 0x0C).toStdString()});
    db.Query("execute procedure SP_ADD_UNIT_MEDIAID( ?, ?, ? )",
             {"U1", "P1", "2026-01-01 00:00:00"});
    // This one belongs to the unit and is the earliest, so it becomes the first data row, ahead of
    // all the categories.
    std::vector<TestDatabase::Registration> registrations = {{"0001", "2026-01-01 07:00:00", "P1"}};
    for (size_t i = 0; i < forbidden.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        db.Execute("execute procedure sp_add_category( ?, ? )",
                   {"C" + n, holding("Cat", forbidden[i]).toStdString()});
        db.Query("execute procedure sp_add_category_mediaid( ?, ?, ? )",
                 {"C" + n, "G" + n, "2026-01-01 00:00:00"});
        // The registrations are a minute apart from 08:00:00 on, so the rows keep the order of the
        // vector. Their IDs as text would not: C10 sorts before C2.
        registrations.push_back(
            {"0001", QTime(8, 0).addSecs(60 * int(i)).toString("2026-01-01 HH:mm:ss").toStdString(),
             "G" + n});
    }
    db.AddRegistrations(registrations);

    const auto listener = Run(Job("default.xsl"), db.Database());
    ASSERT_TRUE(listener->Errors().isEmpty()) << listener->Errors().join("\n").toStdString();
    const std::vector<Rows> tables = ReportPage::Parse(listener->Report()).Tables();
    ASSERT_EQ(tables.size(), 1u);
    const Rows& rows = tables[0];
    // The 30 categories, the unit's row and the header make 32, so the category at index i is in
    // row i + 2.
    ASSERT_EQ(rows.size(), forbidden.size() + 2);
    const QString replaced = QString(QChar(0xFFFD));
    EXPECT_EQ(rows[1][1], "Gate" + replaced + " (0001)");
    EXPECT_EQ(rows[1][3], "North" + replaced + " (U1)");
    for (size_t i = 0; i < forbidden.size(); ++i)
        EXPECT_EQ(rows[i + 2][2], QString("Cat%1 (C%2)").arg(replaced).arg(i + 1))
            << "U+" << std::hex << static_cast<unsigned>(forbidden[i]);
}

TEST_F(ReportRunTest, ADatabaseFailureShowsTheEnginesText) {
    TestDatabase empty(TestDatabase::Content::Empty);
    const auto listener = Run(Job("default.xsl"), empty.Database());
    ASSERT_EQ(listener->Errors().size(), 1);
    // The query names the procedure in small letters and the engine folds unquoted names to
    // capitals, so this spelling shows that the engine's own message came through.
    EXPECT_TRUE(listener->Errors()[0].contains("SP_REPORT")) << listener->Errors()[0].toStdString();
    EXPECT_EQ(listener->Pages().last(), "<html><body>The report could not be made.</body></html>");
    EXPECT_TRUE(listener->Report().isEmpty());
}

// Six runs share one database and one stylesheet folder, with the two readers in turn, so a run
// that picked up another's rows or files would show the wrong reader or row count.
TEST_F(ReportRunTest, RunsAtOnceEachShowTheirOwnRows) {
    const auto readerJob = [this](const char* reader) {
        ReportJob job = Job("default.xsl");
        job.params.AllTerminals = false;
        job.params.TerminalId = reader;
        return job;
    };
    std::vector<std::shared_ptr<CRecordingReportListener>> listeners;
    {
        // The inner block ends the life of the workers before the checks on places and leftover
        // files.
        CReportWorkers workers(m_workers);
        for (int i = 0; i < 6; ++i) {
            listeners.push_back(std::make_shared<CRecordingReportListener>());
            workers.Start(readerJob(i % 2 ? "0002" : "0001"), s_database->Database(),
                          listeners.back());
        }
        for (const auto& listener : listeners)
            ASSERT_TRUE(listener->WaitForEnd());
    }
    for (size_t i = 0; i < listeners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(listeners[i]->Errors().isEmpty());
        const std::vector<Rows> tables = ReportPage::Parse(listeners[i]->Report()).Tables();
        ASSERT_EQ(tables.size(), 1u);
        const Rows& rows = tables[0];
        // With the header, reader 0002 has 3 + 1 rows and reader 0001 has 8 + 1.
        ASSERT_EQ(rows.size(), i % 2 ? 4u : 9u);
        for (size_t row = 1; row < rows.size(); ++row)
            EXPECT_EQ(rows[row][1], i % 2 ? "0002" : Gate);
    }
    EXPECT_TRUE(CDatabaseWorkers::Exclusive(m_workers).Held()) << "every run gave its place back";
    ExpectOnlyStylesheets();
}

// A run holds a place among the database workers for as long as it lasts, and an exclusive hold
// cannot be had meanwhile.
TEST_F(ReportRunTest, NoBackupWhileARunGoesOn) {
    CReportWorkers workers(m_workers);
    const auto listener = std::make_shared<CRecordingReportListener>();
    // The gate stands in front of the recording listener and blocks the run when it shows
    // something, which keeps it in progress for as long as the checks need.
    const auto gate = std::make_shared<CGatedReportListener>(listener);
    workers.Start(Job("default.xsl"), s_database->Database(), gate);
    ASSERT_TRUE(gate->WaitUntilHeld());
    EXPECT_FALSE(CDatabaseWorkers::Exclusive(m_workers).Held());
    EXPECT_EQ(workers.Running(), 1);
    // The held run cannot end until the gate opens, so this has to come before the wait.
    gate->Open();
    ASSERT_TRUE(listener->WaitForEnd());
    EXPECT_FALSE(listener->Report().isEmpty());
}

// A stop is not a failure: the run ends without a report and also without an error.
TEST_F(ReportRunTest, AStoppedRunEndsWithoutShowingMore) {
    const auto listener = std::make_shared<CRecordingReportListener>();
    {
        CReportWorkers workers(m_workers);
        const auto gate = std::make_shared<CGatedReportListener>(listener);
        const auto stop = workers.Start(Job("default.xsl"), s_database->Database(), gate);
        ASSERT_TRUE(gate->WaitUntilHeld());
        // The request comes while the run is held, before the gate opens; the other way round, the
        // run could finish its report first.
        stop->Request(); // as its window does when it closes
        gate->Open();
    }
    // No wait for the listener comes before these checks. They rely on the run being over once the
    // workers have gone out of scope with the block above.
    EXPECT_TRUE(listener->Report().isEmpty());
    EXPECT_TRUE(listener->Errors().isEmpty());
    EXPECT_TRUE(CDatabaseWorkers::Exclusive(m_workers).Held());
    ExpectOnlyStylesheets();
}

} // namespace
