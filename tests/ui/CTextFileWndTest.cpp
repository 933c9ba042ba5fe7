/*
 * Checks the windows that show a log or a record file as read-only text. A window is given a path,
 * loads the file on Refresh or when first shown, and can be asked from another thread to reload.
 * Files are written below the test environment's program path, so a test can change one on disk
 * and see when the window takes it up. Requests are carried out by the event loop, hence the
 * processEvents calls after them.
 */
#include "ui/C_LogWnd.h"
#include "ui/C_RegWnd.h"

#include "core/Settings.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"

#include "support/gui/TestApplication.h"

#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

class TextFileWndTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the settings are released while the environment
    // still exists.
    ~TextFileWndTest() override { Settings::ReleaseInstance(); }

    // Replaces a file that is already there, which the reload tests use to add lines under the
    // same path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = env.programFile(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    static QString Shown(const CTextFileWnd& wnd) { return wnd.TextControl()->toPlainText(); }

    TestEnvironment env;
    TestApplication app;
};

TEST_F(TextFileWndTest, ShowsTheFileReadOnlyWithoutChangingIt) {
    const QString path = Write("Brisel-2026-12.log", "20261218 101500 START\r\n20261218 "
                                                     "101501 STATUS OK\r\nZa\xc5\xa1to\r\n");
    // With the write permission gone the window has to manage by reading alone; permission and
    // bytes are compared again at the end.
    QFile::setPermissions(path, QFile::ReadOwner);
    const QByteArray before = FileBytes(path);
    C_LogWnd wnd;
    EXPECT_EQ(wnd.windowTitle(), "Brisel Log");
    wnd.SetFileName(path);
    EXPECT_TRUE(wnd.Refresh());
    EXPECT_EQ(Shown(wnd), QString::fromUtf8("20261218 101500 START\n20261218 101501 STATUS "
                                            "OK\nZa\xc5\xa1to"));
    EXPECT_TRUE(wnd.TextControl()->isReadOnly());
    EXPECT_EQ(wnd.windowTitle(), "Log: Brisel-2026-12.log");
    EXPECT_FALSE(QFile::permissions(path) & QFile::WriteOwner);
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(TextFileWndTest, BytesThatAreNoUtf8ReadOneCharacterEach) {
    C_RegWnd wnd;
    // E9 followed by a line end is not valid UTF-8 and is read as Latin-1, giving one letter.
    wnd.SetFileName(Write("old.txt", "caf\xe9\r\n"));
    wnd.Refresh();
    EXPECT_EQ(Shown(wnd), QString::fromLatin1("caf\xe9"));
    EXPECT_EQ(wnd.windowTitle(), "Records: old.txt");
}

TEST_F(TextFileWndTest, AMissingFileShowsEmptyAndIsNotCreated) {
    C_RegWnd wnd;
    // Loads some text first, so the empty result below shows that the old content was cleared.
    // Refresh still returns true for the missing file.
    wnd.SetFileName(Write("Brisel-2026-11.txt", "something\r\n"));
    wnd.Refresh();
    const QString missing = env.programFile("Brisel-2026-12.txt");
    wnd.SetFileName(missing);
    EXPECT_TRUE(wnd.Refresh());
    EXPECT_EQ(Shown(wnd), "");
    EXPECT_EQ(wnd.windowTitle(), "Records: Brisel-2026-12.txt");
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(TextFileWndTest, FirstShowingRestoresPlacementAndLoadsLaterOnesDoNot) {
    QByteArray placement;
    {
        QMainWindow other;
        other.setGeometry(40, 60, 320, 240);
        placement = other.saveGeometry();
    }
    Settings::Instance().SetPlacement("PlacementLog", placement);
    QByteArray lines;
    // 200 lines are far more than fit into a height of 240, so there is a range to scroll and the
    // position at its end can be checked.
    for (int i = 0; i < 200; ++i)
        lines += "20261218 101500 LINE " + QByteArray::number(i) + "\r\n";
    C_LogWnd wnd;
    wnd.SetFileName(Write("Brisel-2026-12.log", lines));
    wnd.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(wnd.size(), QSize(320, 240));
    EXPECT_TRUE(Shown(wnd).endsWith("LINE 199"));
    QScrollBar* bar = wnd.TextControl()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // A size other than the stored one shows whether the second showing would restore the
    // placement again.
    wnd.resize(400, 300);
    wnd.close();
    EXPECT_FALSE(wnd.isVisible());
    wnd.show();
    EXPECT_EQ(wnd.size(), QSize(400, 300));
    EXPECT_EQ(wnd.windowTitle(), "Log: Brisel-2026-12.log");
}

TEST_F(TextFileWndTest, RequestsFromAnotherThreadReloadOnlyAVisibleWindow) {
    const QString path = Write("Brisel-2026-12.log", "one\r\n");
    C_LogWnd wnd;
    wnd.SetFileName(path);
    // Joined first, so the request has been made before the events are processed; the window,
    // still hidden, must stay empty all the same.
    std::thread([&] { wnd.RequestRefresh(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(wnd), "");

    wnd.show();
    Write("Brisel-2026-12.log", "one\r\ntwo\r\n");
    std::thread([&] { wnd.RequestRefresh(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(wnd), "one\ntwo");
}

TEST_F(TextFileWndTest, OpenPicksAnotherFileThatLaterReloadsKeep) {
    const QString month = Write("Brisel-2026-12.log", "new\r\n");
    const QString older = Write("Brisel-2026-10.log", "old\r\n");
    C_LogWnd wnd;
    wnd.SetFileName(month);
    wnd.show();
    QAction* open = wnd.menuBar()->actions()[0]->menu()->actions()[0];
    // The handler receives the dialog the action opens, checks its filter and chooses the file. A
    // failed ASSERT in here leaves only the lambda, not the test.
    RunWithDialogs([open] { open->trigger(); }, {[older](QWidget* modal) {
                       auto* dialog = qobject_cast<QFileDialog*>(modal);
                       ASSERT_NE(dialog, nullptr);
                       EXPECT_EQ(dialog->nameFilters(), QStringList({"Brisel Log (*.log *.LOG)"}));
                       ChooseFile(older)(modal);
                   }});
    EXPECT_EQ(wnd.FilePath(), older);
    EXPECT_EQ(Shown(wnd), "old");

    Write("Brisel-2026-10.log", "old\r\nolder\r\n");
    wnd.RequestRefresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(wnd), "old\nolder");

    RunWithDialogs([open] { open->trigger(); }, {Cancel()});
    EXPECT_EQ(wnd.FilePath(), older);
}

} // namespace
