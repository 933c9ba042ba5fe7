/*
 * Runs the program's report commands through its main frame and checks the windows and pages that
 * come of them. Both tests begin with StartWithTour, which fills the database and installs the
 * stylesheets before the program starts. A dialog's answer is registered with AnswerDialogs before
 * the Trigger that opens it, and a finished page is then read back through ShownReport. That
 * helper expects exactly one report window, so a test has to clear away the last one before it
 * makes another.
 */
#include "support/brisel/BriselAppFixture.h"

#include "core/Globals.h"
#include "platform/os/InstanceLock.h"
#include "support/env/TestFiles.h"
#include "support/reports/GuardTour.h"
#include "support/reports/ReportPage.h"
#include "ui/CMainFrame.h"
#include "ui/reports/C_RepFrame.h"
#include "ui/reports/C_RepView.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr unsigned CreateReport = 32792;
constexpr unsigned Registrations = 32872;
constexpr unsigned Exit = 57665;

class ReportsTest : public BriselAppFixture {
protected:
    void StartWithTour() {
        PrepareReturningUser();
        MakeDatabase();
        FillGuardTour(*m_database);
        m_database->Release();
        InstallStylesheets(m_env.programFolder());
        ASSERT_TRUE(Start());
    }

    // Looked up afresh on each call, so the pointers hold only until a window is deleted.
    static QList<C_RepFrame*> ReportWindows() {
        QList<C_RepFrame*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<C_RepFrame*>(widget))
                windows.append(window);
        return windows;
    }

    // The page of the one report window once its run has ended.
    static ReportPage ShownReport() {
        const QList<C_RepFrame*> windows = ReportWindows();
        EXPECT_EQ(windows.size(), 1);
        // A function that returns a value cannot use ASSERT, so the failure is recorded above and
        // an empty page keeps windows[0] from being read on an empty list.
        if (windows.size() != 1)
            return {};
        C_RepView* view = windows[0]->View();
        // Both conditions count: a closing tag alone could belong to a page that still asks the
        // user to wait. After 30 seconds the failure is recorded and whatever is there gets
        // parsed.
        EXPECT_TRUE(QTest::qWaitFor(
            [view] {
                return view->Page().contains("</html>") && !view->Page().contains("Please wait");
            },
            30000));
        return ReportPage::Parse(view->Page());
    }
};

} // namespace

TEST_F(ReportsTest, TheDatabaseMenuMakesReportsAndTheListing) {
    StartWithTour();
    QString proposed;
    AnswerDialogs([&proposed](QDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>("1093")->text();
        for (const char* all : {"1024", "1026", "1028", "1047"}) // every date, holder, reader
            dialog.findChild<QCheckBox*>(all)->click();
        dialog.findChild<QCheckBox*>("1030")->click(); // grouped by time and categories
        dialog.findChild<QLineEdit*>("1093")->setText("Whole tour");
        ClickOk(dialog);
    });
    Frame().Trigger(CreateReport);
    const ReportPage report = ShownReport();
    EXPECT_EQ(proposed, "Brisel Report");
    EXPECT_EQ(report.Headings("h1"), QStringList{"Whole tour"});
    EXPECT_EQ(report.Headings("h2").size(), 3) << "the three days";
    EXPECT_EQ(report.Headings("p").last(), "n = 12");
    EXPECT_EQ(ReportTitle, "Whole tour");
    // Without this the listing's window would be the second one and ShownReport would refuse it.
    qDeleteAll(ReportWindows());

    Frame().Trigger(Registrations);
    const ReportPage listing = ShownReport();
    ASSERT_EQ(listing.Tables().size(), 1u);
    // One more than the 12 the report counted.
    EXPECT_EQ(listing.Tables()[0].size(), 13u);
    EXPECT_EQ(ReportWindows()[0]->windowTitle(), "Brisel Report");

    AnswerDialogs([&proposed](QDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>("1093")->text();
        dialog.reject();
    });
    Frame().Trigger(CreateReport);
    // The listing ran in between, so the proposal is no longer the title typed for the first
    // report.
    EXPECT_EQ(proposed, "Regs");
    // The one window is the listing's, still open from before.
    EXPECT_EQ(ReportWindows().size(), 1) << "a cancelled dialog opens no window";
    EXPECT_TRUE(TakeBoxes().empty());
    Finish(); // with a report window still open
    EXPECT_TRUE(ReportWindows().isEmpty());
}

// The program ends within moments of File > Exit, its lock free for the next start, however
// long the report of a window would still take.
TEST_F(ReportsTest, ExitDuringAReportEndsTheProgramAtOnce) {
    StartWithTour();
    // Written after StartWithTour, which installs the usual stylesheets into the same program
    // folder.
    WriteFileBytes(m_env.programFolder() + "rpt/default.xsl", EndlessStylesheet());
    AnswerDialogs([](QDialog& dialog) {
        for (const char* all : {"1024", "1026", "1028", "1047"}) // every date, holder, reader
            dialog.findChild<QCheckBox*>(all)->click();
        ClickOk(dialog);
    });
    Frame().Trigger(CreateReport);
    // ShownReport is no use here, as it waits for a finished page.
    ASSERT_EQ(ReportWindows().size(), 1);
    C_RepView* view = ReportWindows()[0]->View();
    ASSERT_TRUE(QTest::qWaitFor(
        [view] { return view->ShownText().contains("Making report. Please wait..."); }, 30000));
    QTest::qWait(300); // well into the transformation, which never ends by itself

    // The time covers both the command and Finish, so a wait for the report in either would break
    // the limit.
    QElapsedTimer timer;
    timer.start();
    Frame().Trigger(Exit);
    Finish();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(ReportWindows().isEmpty());
    InstanceLock next;
    EXPECT_EQ(next.Acquire(), InstanceLock::Result::Acquired);
    EXPECT_TRUE(TakeBoxes().empty());
}
