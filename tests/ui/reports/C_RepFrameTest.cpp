/*
 * Runs real reports from a test database through report windows and checks what a user meets: the
 * page, the menu, error boxes, closing in mid-run, saving and printing. Window() gives each window
 * a function that starts its job on the shared CReportWorkers, and the run answers through a
 * listener, so the page changes while a test waits in the event loop. WaitForReport() does that
 * waiting and parses the finished page. Tests of closing can put a gate between run and window, to
 * hold the run at a known point.
 */
#include "ui/reports/C_RepFrame.h"

#include "PrintedPdf.h"
#include "WaitBudget.h"
#include "core/CDatabaseWorkers.h"
#include "core/Terms.h"
#include "reports/CReportWorkers.h"
#include "reports/ReportChoice.h"
#include "reports/ReportJob.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"
#include "support/reports/CGatedReportListener.h"
#include "support/reports/GuardTour.h"
#include "support/reports/GuardTourTest.h"
#include "support/reports/ReportPage.h"
#include "ui/reports/C_RepView.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class C_RepFrameTest : public GuardTourTest {
protected:
    // Every date of the tour.
    ReportJob Job(const QString& stylesheet = "default.xsl") const {
        return GuardTourTest::Job(stylesheet, true);
    }

    // A window whose runs go through the gate when one is given.
    C_RepFrame* Window(const DatabasePtr& database = {}) {
        // The function below keeps its own copy of this pointer, since a run starts only after
        // Window() has returned.
        const DatabasePtr db = database ? database : s_database->Database();
        auto* window = new C_RepFrame(m_printer, [this, db](const ReportJob& job, auto listener) {
            // m_gated is read when a run starts, not when the window is made, so a test must set
            // it before StartReport(). Until then m_gate stays null.
            if (m_gated)
                listener = m_gate = std::make_shared<CGatedReportListener>(listener);
            return m_workers.Start(job, db, listener);
        });
        window->show();
        // The caller has to end the window, by delete or by closing it, which deletes it too.
        return window;
    }

    // The window's page once its run has shown the report or failed.
    ReportPage WaitForReport(C_RepFrame& window) const {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The waiting page is shown in the same view, so the end tag alone does not prove
                // that the run is over; its text must be gone as well.
                return window.View()->Page().contains("</html>") &&
                       !window.View()->Page().contains("Please wait");
            },
            m_waits.Left()));
        return ReportPage::Parse(window.View()->Page());
    }

    // Members are built in this order and destroyed in reverse: the application comes before the
    // printer and outlives it, and m_workers goes before the m_databaseWorkers it was given.
    TestApplication m_qt;
    MessageBoxRecorder m_boxes;
    QPrinter m_printer;
    CDatabaseWorkers m_databaseWorkers;
    CReportWorkers m_workers{m_databaseWorkers};
    bool m_gated = false;
    std::shared_ptr<CGatedReportListener> m_gate;
    const WaitBudget m_waits;
};

TEST_F(C_RepFrameTest, ShowsItsReportUnderItsTitleWithTheFileMenu) {
    C_RepFrame* window = Window();
    window->StartReport(Job());
    const ReportPage page = WaitForReport(*window);
    EXPECT_EQ(window->windowTitle(), "Brisel Report");
    EXPECT_EQ(page.Headings("h1"), QStringList{"Tour"});
    ASSERT_EQ(page.Tables().size(), 1u);
    EXPECT_EQ(page.Tables()[0].size(), 13u);
    EXPECT_TRUE(window->View()->ShownText().contains(GuardTourC3())) << "shown as UTF-8";

    // The search goes down through all children, so a count of one also rules out submenus.
    const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->title(), "&File");
    QStringList items;
    // Separators become "-", so the comparison covers the grouping of the items as well as their
    // order.
    for (const QAction* action : menus[0]->actions())
        items.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(items, (QStringList{"Save as...", "-", "Page setup...", "Print setup...",
                                  "Print preview", "Print", "-", "Close"}));
    EXPECT_TRUE(m_boxes.Take().empty());
    // The pointer turns null only when the window is destroyed; a window merely hidden would fail
    // the wait.
    const QPointer<C_RepFrame> closing = window;
    window->Trigger(32853);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, m_waits.Left()));
}

TEST_F(C_RepFrameTest, WindowsAtOnceShowTheirOwnReports) {
    C_RepFrame* listing = Window();
    listing->StartReport(MakeListingJob("Regs", TermsInUse, m_rpt));
    C_RepFrame* byReaders = Window();
    byReaders->StartReport(Job("byTerminals.xsl"));
    // The windows are waited for in the reverse of their starting order: neither page may depend
    // on the other having been read first.
    const ReportPage grouped = WaitForReport(*byReaders);
    const ReportPage listed = WaitForReport(*listing);
    EXPECT_EQ(grouped.Headings("h1"), QStringList{"Tour"});
    EXPECT_EQ(grouped.Tables().size(), 2u);
    EXPECT_EQ(listed.Headings("h1"), QStringList{"Registrations"});
    ASSERT_EQ(listed.Tables().size(), 1u);
    EXPECT_EQ(listed.Tables()[0].size(), 13u);
    delete listing;
    delete byReaders;
}

TEST_F(C_RepFrameTest, AMissingStylesheetGivesOneErrorAndNoReport) {
    C_RepFrame* window = Window();
    window->StartReport(Job("gone.xsl"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_boxes.messages.empty(); }, m_waits.Left()));
    const auto boxes = m_boxes.Take();
    // An assertion, because the lines below read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text.contains("gone.xsl")) << boxes[0].text.toStdString();
    EXPECT_EQ(window->View()->ShownText(), "The report could not be made.");
    delete window;
}

TEST_F(C_RepFrameTest, ClosingTheWindowMidRunLeavesTheRunToEndAlone) {
    m_gated = true;
    QPointer<C_RepFrame> window = Window();
    window->StartReport(Job());
    // The gate exists by now because StartReport() has called the window's starting function
    // before returning.
    ASSERT_TRUE(m_gate->WaitUntilHeld(std::chrono::milliseconds(m_waits.Left())));
    window->close(); // the window goes while its run waits at its first page
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, m_waits.Left()));
    m_gate->Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_workers.Running() == 0; }, m_waits.Left()));
    // Anything the run posted as it ended is delivered here, so a late error box would be caught
    // by the next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.Take().empty());
    EXPECT_TRUE(CDatabaseWorkers::Exclusive(m_databaseWorkers).Held());
}

TEST_F(C_RepFrameTest, ClosingTheWindowMidReportStopsItsWorkWithinASecond) {
    WriteFileBytes(m_rpt + "endless.xsl", EndlessStylesheet());
    QPointer<C_RepFrame> window = Window();
    window->StartReport(Job("endless.xsl"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->View()->ShownText().contains("Making report. Please wait..."); },
        m_waits.Left()));
    QTest::qWait(300); // well into the transformation, which never ends by itself

    // Started after the 300 ms pause, so that only the closing is measured.
    QElapsedTimer timer;
    timer.start();
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull() && m_workers.Running() == 0; },
                                m_waits.Left()));
    // The wait above may last longer than a second, so a slow stop is reported here with its time.
    EXPECT_LT(timer.elapsed(), 1000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.Take().empty());
    EXPECT_TRUE(CDatabaseWorkers::Exclusive(m_databaseWorkers).Held());
}

TEST_F(C_RepFrameTest, SaveAsWritesThePageAsTheStylesheetMadeIt) {
    C_RepFrame* window = Window();
    window->StartReport(Job("byUnits.xsl"));
    WaitForReport(*window);
    const QString path = m_env.root() + "/saved.htm";
    RunWithDialogs([&] { window->Trigger(32854); }, {ChooseFile(path)});
    EXPECT_EQ(FileBytes(path), window->View()->Page());
    EXPECT_TRUE(FileBytes(path).startsWith("<!DOCTYPE html"));
    delete window;
}

// A long report prints on several A4 pages, each with the table's header.
TEST_F(C_RepFrameTest, PrintsToAPdfFileWithTheHeaderOnEveryPage) {
    // A database of its own: the extra rows stay out of the one the other tests share.
    TestDatabase longTour;
    FillGuardTour(longTour);
    std::vector<TestDatabase::Registration> registrations;
    // One departure a minute from 8:00. For i = 65 the hour is 65 / 60 + 8 = 9 and the minute 65 %
    // 60 = 5, written "05", at P1 as i is odd; the last, i = 149, is at 10:29.
    for (int i = 0; i < 150; ++i)
        registrations.push_back({"0001",
                                 QString("2026-02-01 %1:%2:00")
                                     .arg(i / 60 + 8)
                                     .arg(i % 60, 2, 10, QChar('0'))
                                     .toStdString(),
                                 i % 2 ? "P1" : "G1"});
    longTour.AddRegistrations(registrations);
    C_RepFrame* window = Window(longTour.Database());
    window->StartReport(Job());
    WaitForReport(*window);

    const QString pdf = m_env.root() + "/report.pdf";
    PrintToPdf(*window, m_printer, pdf);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(m_waits.Left()));
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression pagesLine("Pages:\\s+(\\d+)");
    // Without a match the captured text is empty and the count 0, which fails the next check
    // instead of passing with a loop that never runs.
    const int pages = pagesLine.match(details).captured(1).toInt();
    EXPECT_GE(pages, 3) << details.toStdString();
    EXPECT_TRUE(details.contains("A4")) << details.toStdString();
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(PdfText(pdf, m_waits.Left(), page).contains("Departure")) << "page " << page;
    delete window;
}

} // namespace
