/*
 * Gives report views finished pages, with no report run behind them, and checks how they are laid
 * out in chunks on worker threads, painted, scrolled, selected, copied, saved and printed.
 * LongPage() makes the big pages with the real XML writer and stylesheet, and ShowReport() hands a
 * page to the view. Layout goes on after that call, so tests wait for FirstScreenPainted or for
 * LaidOut(), according to the moment they need. Expected texts and mouse positions come from the
 * page cut and laid out again in the test, with the view's own width and font.
 */
#include "ui/reports/C_RepView.h"

#include "PrintedPdf.h"
#include "WaitBudget.h"
#include "platform/xslt/CXslTransformation.h"
#include "reports/CReportStop.h"
#include "reports/CReportXmlWriter.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/reports/GuardTour.h"
#include "ui/reports/CChunkLayouts.h"
#include "ui/reports/C_RepFrame.h"
#include "ui/reports/PageChunks.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The departure of row n of a long page, as the page shows it: every row at its own time.
QString Departure(int row) {
    // Steps of 61 seconds change both the minute and the second from one row to the next: row 1 is
    // at 06:01:01 on 1 January, row 10000 at 07:26:40 on 8 January. LongPage() computes its times
    // in the same way, and the two must stay in step, since tests look for rows by this text.
    return QDateTime(QDate(2026, 1, 1), QTime(6, 0))
        .addSecs(61LL * row)
        .toString("dd.MM.yyyy HH:mm:ss");
}

// Each test gets a new application, environment and printer, while the pages made by LongPage()
// are kept in a static map for the tests that follow.
class C_RepViewTest : public ::testing::Test {
protected:
    // A report of that many rows through the plain stylesheet, made once for the suite.
    QByteArray LongPage(int rows) {
        // Looking up a new count adds an empty entry, and empty means not made yet. The reference
        // stays good while the page is made, and the assignment at the end fills the entry in
        // place.
        QByteArray& page = s_pages[rows];
        if (!page.isEmpty())
            return page;
        // Needed only when a page is really made: a page found in the map uses no files of this
        // test's environment.
        const QString rpt = InstallStylesheets(m_env.programFolder());
        const QString xml = m_env.root() + "/long.xml";
        CReportXmlWriter writer;
        EXPECT_TRUE(writer.Open(xml));
        for (int row = 1; row <= rows; ++row) {
            CReportXmlWriter::ReportRow line;
            // The same formula as in Departure().
            const QDateTime time = QDateTime(QDate(2026, 1, 1), QTime(6, 0)).addSecs(61LL * row);
            line.regDt = CTimestamp(time.date().year(), time.date().month(), time.date().day(),
                                    time.time().hour(), time.time().minute(), time.time().second());
            // Seven units take turns, U0 to U6: row 6 is at U6, row 7 at U0 and row 8 at U1.
            line.unitId = QString("U%1").arg(row % 7);
            line.unitName = "Checkpoint at the north gate of the yard";
            line.termId = "0001";
            line.termName = "Gate";
            writer.Write(line);
        }
        EXPECT_TRUE(writer.Close());
        CXslTransformation transformation;
        EXPECT_TRUE(transformation.LoadStylesheet((rpt + "default.xsl").toStdString()));
        transformation.AddParameter("RepTitle", "Long");
        transformation.AddParameter("ColumnDeparture", "Departure");
        const QString html = m_env.root() + "/long.htm";
        EXPECT_TRUE(transformation.Transform(xml.toStdString(), html.toStdString()))
            << transformation.Errors();
        // If this leaves the entry empty, the next call for the same count makes the page again.
        page = FileBytes(html);
        return page;
    }

    // A report window that runs nothing: the tests give its view the page.
    C_RepFrame* Window() {
        // The function only returns a stop object and never calls the listener, so nothing but the
        // test changes the page.
        auto* window = new C_RepFrame(
            m_printer, [](const ReportJob&, auto) { return std::make_shared<CReportStop>(); });
        window->show();
        // The caller owns the window: most tests put it in a unique_ptr, the one that closes it
        // follows it with a QPointer.
        return window;
    }

    // A failed assertion leaves only this function, not the test that called it; the test goes on
    // with its failure recorded.
    void WaitForLayout(C_RepView& view) const {
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.LaidOut(); }, m_waits.Left()));
    }

    // A window that shows the page, laid out whole.
    std::unique_ptr<C_RepFrame> LaidOutWindow(const QByteArray& page) {
        std::unique_ptr<C_RepFrame> window(Window());
        window->View()->ShowReport(page);
        WaitForLayout(*window->View());
        return window;
    }

    // Static because gtest makes a new fixture object for every test; a member would make the long
    // pages again each time.
    static std::map<int, QByteArray> s_pages;
    // Before the printer and the environment, so that the application is there while they are
    // built and destroyed.
    TestApplication m_qt;
    TestEnvironment m_env;
    QPrinter m_printer;
    const WaitBudget m_waits;
};

std::map<int, QByteArray> C_RepViewTest::s_pages;

TEST_F(C_RepViewTest, ALongPageShowsItsFirstScreenBeforeTheRestIsLaidOut) {
    const QByteArray page = LongPage(10000);
    std::unique_ptr<C_RepFrame> window(Window());
    C_RepView& view = *window->View();
    // Starts as true, the failing value, so the check below holds only if the signal really came
    // before the layout was done.
    bool laidOutAtFirstScreen = true;
    QString firstScreen;
    // Both values are taken inside the signal, since the layout goes on and the state could differ
    // by the time the wait returns.
    QObject::connect(&view, &C_RepView::FirstScreenPainted, [&] {
        laidOutAtFirstScreen = view.LaidOut();
        firstScreen = view.ShownText();
    });
    view.ShowReport(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firstScreen.isEmpty(); }, m_waits.Left()));
    EXPECT_FALSE(laidOutAtFirstScreen);
    EXPECT_TRUE(firstScreen.startsWith("Long")) << firstScreen.left(100).toStdString();
    EXPECT_TRUE(firstScreen.contains(Departure(1)));
    EXPECT_FALSE(firstScreen.contains(Departure(10000)));
    EXPECT_EQ(view.Page(), page);

    // Laid out, the page reaches its last row; only what is near the screen is kept.
    WaitForLayout(view);
    // Kept to compare with the height after the window is narrowed.
    const int height = view.verticalScrollBar()->maximum();
    EXPECT_GT(height, 100 * view.viewport()->height());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "the page fits the window's width";
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view.ShownText().contains("n = 10000"); }, m_waits.Left()));
    EXPECT_TRUE(view.ShownText().contains(Departure(10000)));
    // Row 1 has left ShownText(): the text covers what is near the screen, not everything that has
    // been laid out.
    EXPECT_FALSE(view.ShownText().contains(Departure(1)));
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view.ShownText().contains(Departure(1)); }, m_waits.Left()));

    // A narrower window lays the page out again, longer.
    window->resize(window->width() / 2, window->height());
    // The old layout must first be given up. Without this wait, WaitForLayout() could return at
    // once on the layout for the old width.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.LaidOut(); }, m_waits.Left()));
    WaitForLayout(view);
    // Half the width wraps the cells into more lines, so the page grows taller.
    EXPECT_GT(view.verticalScrollBar()->maximum(), height);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

// Both windows share the worker threads: the second one's first screen goes ahead of the
// rest of the first page.
TEST_F(C_RepViewTest, ASecondReportShowsItsFirstScreenWhileTheFirstIsLaidOut) {
    const QByteArray page = LongPage(10000);
    std::unique_ptr<C_RepFrame> first(Window());
    bool firstShown = false;
    QObject::connect(first->View(), &C_RepView::FirstScreenPainted, [&] { firstShown = true; });
    first->View()->ShowReport(page);
    // The first window has had its own first screen by now, so what is left of its work is the
    // rest of the page, which the second window has to overtake.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstShown; }, m_waits.Left()));

    std::unique_ptr<C_RepFrame> second(Window());
    bool secondShown = false;
    // True at first for the same reason as in the test before: only the signal of the second
    // window can make it false.
    bool firstLaidOut = true;
    QObject::connect(second->View(), &C_RepView::FirstScreenPainted, [&] {
        secondShown = true;
        firstLaidOut = first->View()->LaidOut();
    });
    second->View()->ShowReport(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondShown; }, m_waits.Left()));
    EXPECT_FALSE(firstLaidOut);
    // Going ahead must not starve the first window: both layouts still have to finish.
    WaitForLayout(*first->View());
    WaitForLayout(*second->View());
}

TEST_F(C_RepViewTest, ClosingTheWindowDuringTheLayoutLeavesNoWorkRunning) {
    const QByteArray page = LongPage(10000);
    const QPointer<C_RepFrame> window = Window();
    bool shown = false;
    QObject::connect(window->View(), &C_RepView::FirstScreenPainted, [&] { shown = true; });
    window->View()->ShowReport(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, m_waits.Left()));
    // A precondition: if the layout were already done, closing the window would prove nothing.
    ASSERT_FALSE(window->View()->LaidOut());
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, m_waits.Left()));
    // The count is static, over all windows, so it reaches 0 only when no layout work is left
    // anywhere.
    EXPECT_TRUE(QTest::qWaitFor([] { return CChunkLayouts::Running() == 0; }, m_waits.Left()));
    // Nothing more starts: a chunk takes a tenth of a second, so some would be seen.
    for (int look = 0; look < 100; ++look) {
        // The pause runs the event loop, so a finished chunk's queued answer could still start
        // another one here; the looks cover about a second.
        QTest::qWait(10);
        ASSERT_EQ(CChunkLayouts::Running(), 0) << "look " << look;
    }
}

// Asks the pdfinfo program for the number of pages, waiting at most the given milliseconds. Output
// without a "Pages:" line gives 0.
int PdfPages(const QString& pdf, int wait) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    EXPECT_TRUE(info.waitForFinished(wait));
    return QRegularExpression("Pages:\\s+(\\d+)")
        .match(QString::fromUtf8(info.readAllStandardOutput()))
        .captured(1)
        .toInt();
}

TEST_F(C_RepViewTest, SaveAsPreviewAndPrintDuringTheLayoutGiveTheWholePage) {
    const QByteArray page = LongPage(600);
    std::unique_ptr<C_RepFrame> window(Window());
    C_RepView& view = *window->View();
    view.ShowReport(page);
    // Asserted right after ShowReport(), with no events handled between, so printing surely begins
    // on an unfinished layout.
    ASSERT_FALSE(view.LaidOut());

    const QString pdf = m_env.root() + "/report.pdf";
    PrintToPdf(*window, m_printer, pdf);
    const QString printed = PdfText(pdf, m_waits.Left());
    EXPECT_TRUE(printed.contains(Departure(1)));
    EXPECT_TRUE(printed.contains(Departure(600)));
    EXPECT_TRUE(printed.contains("n = 600"));
    const int pages = PdfPages(pdf, m_waits.Left());
    EXPECT_GT(pages, 5);

    // Shown anew before each use, because the layout may have finished while the one before was
    // busy; this starts it over.
    view.ShowReport(page);
    ASSERT_FALSE(view.LaidOut());
    int previewed = 0;
    // The answer runs while the preview is open. The count stays 0 if no dialog was answered and
    // becomes -1 if the dialog has no preview widget, so the two failures can be told apart.
    RunWithDialogs([&] { window->Trigger(57609); }, {[&](QWidget* dialog) {
                       auto* preview = dialog->findChild<QPrintPreviewWidget*>();
                       previewed = preview ? preview->pageCount() : -1;
                       // The dialog must be closed here for the triggered command to return.
                       qobject_cast<QDialog*>(dialog)->reject();
                   }});
    // The preview and the PDF use the same printer, so a preview cut short by the unfinished
    // layout would have fewer pages.
    EXPECT_EQ(previewed, pages);

    view.ShowReport(page);
    ASSERT_FALSE(view.LaidOut());
    const QString saved = m_env.root() + "/saved.htm";
    RunWithDialogs([&] { window->Trigger(32854); }, {ChooseFile(saved)});
    EXPECT_EQ(FileBytes(saved), page);
}

// The text the clipboard holds after the keys, or after the menu's action.
QString Copied(C_RepView& view) {
    // A marker: if the copy does nothing, "before" comes back, which tells "nothing selected" from
    // an empty copy.
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Where a character of a paragraph of a chunk laid out stands, in the middle of its line.
QPoint PointOf(const QTextDocument& laidOut, int paragraph, int position) {
    // The result is in the chunk document's coordinates. They match the viewport's only for the
    // first chunk with the view scrolled to the top, which is how the tests use it.
    const QTextBlock block = laidOut.findBlockByNumber(paragraph);
    const QTextLine line = block.layout()->lineForTextPosition(position);
    const QPointF origin = laidOut.documentLayout()->blockBoundingRect(block).topLeft();
    // The line's place is relative to its paragraph, so the paragraph's corner is added. Half the
    // line's height keeps the point clear of the lines above and below after rounding.
    return (origin + QPointF(line.cursorToX(position), line.y() + line.height() / 2)).toPoint();
}

// Both points are in viewport coordinates. The move between press and release is what makes it a
// drag rather than a click.
void Drag(C_RepView& view, QPoint from, QPoint to) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
}

TEST_F(C_RepViewTest, TheMouseSelectsTextThatCopiesAsShown) {
    const QByteArray page = "<html><body><p>Alpha Beta Gamma</p><p>Delta Epsilon</p></body></html>";
    std::unique_ptr<C_RepFrame> window(Window());
    C_RepView& view = *window->View();
    view.ShowReport(page);
    WaitForLayout(view);
    // The page as the view lays it out, to find where its words stand.
    const auto laidOut =
        CChunkLayouts::LayOut(CutPage(page), 0, view.viewport()->width(), view.font());
    // Positions count characters from 0: in the first paragraph "Beta" starts at 6, "Gamma" at 11
    // and the text ends at 16; in the second, 5 is just after "Delta".
    const auto at = [&](int paragraph, int position) {
        return PointOf(*laidOut, paragraph, position);
    };

    EXPECT_EQ(Copied(view), "before") << "nothing selected leaves the clipboard alone";
    Drag(view, at(0, 6), at(1, 5));
    EXPECT_EQ(Copied(view), "Beta Gamma\nDelta");
    // The selection shows in the palette's highlight from "Beta" on, and not before it.
    const auto highlighted = [&](QPoint from, QPoint to) {
        // Paints the viewport afresh and counts the pixels of exactly the highlight colour along
        // one row, at the height of the first point; both points must be on the same line of text.
        const QImage shown = view.viewport()->grab().toImage();
        int count = 0;
        for (int x = from.x(); x < to.x(); ++x)
            count += shown.pixelColor(x, from.y()) == view.palette().color(QPalette::Highlight);
        return count;
    };
    EXPECT_GT(highlighted(at(0, 6), at(0, 16)), 0);
    EXPECT_EQ(highlighted(at(0, 0), at(0, 5)), 0);
    // The drag starts after "Delta" and ends before "Gamma"; the copy still comes out in reading
    // order.
    Drag(view, at(1, 5), at(0, 11)); // backwards
    EXPECT_EQ(Copied(view), "Gamma\nDelta");
    // Shift moves only the free end. The fixed end is still after "Delta", where the backward drag
    // began, so the selection now runs from the start of the page to there.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, at(0, 0));
    EXPECT_EQ(Copied(view), "Alpha Beta Gamma\nDelta") << "extended from where the drag began";
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(0, 2));
    EXPECT_EQ(Copied(view), "Alpha");
    // A plain click drops the selection, so the copy that follows leaves the marker on the
    // clipboard.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0, 2));
    EXPECT_EQ(Copied(view), "before");
    EXPECT_EQ(highlighted(at(0, 0), at(0, 16)), 0);

    // The menu's Select All, then its Copy.
    const std::unique_ptr<QMenu> empty(view.CreateContextMenu());
    // Copy is the first action and Select All the last; with nothing selected, Copy is disabled.
    EXPECT_FALSE(empty->actions().front()->isEnabled());
    empty->actions().back()->trigger();
    // A second menu is made because the first was built while nothing was selected.
    const std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    ASSERT_TRUE(menu->actions().front()->isEnabled());
    QGuiApplication::clipboard()->setText("before");
    menu->actions().front()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Alpha Beta Gamma\nDelta Epsilon");

    // A new page starts with nothing selected.
    view.ShowReport(page);
    EXPECT_EQ(Copied(view), "before");
}

TEST_F(C_RepViewTest, TheReportMenuSpeaksTheLanguageInUse) {
    // In place before the view and its menu are made, so that their texts are looked up in
    // Serbian.
    const SerbianTexts serbian;
    C_RepView view(m_printer);
    const std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text();
    EXPECT_EQ(shown, QStringList({"&Kopiraj", "Izaberi sve"}));
}

// Where the texts first differ, -1 when they do not: a whole page is too long to show.
qsizetype FirstDifference(const QString& text, const QString& expected) {
    // Given both ends, the comparison stops at the end of the shorter text and never reads past
    // it.
    const auto [left, right] =
        std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    // Equal only if both texts end together: "abc" against "abcd" gives 3, "abc" against "abd"
    // gives 2.
    return left == text.end() && right == expected.end() ? -1 : left - text.begin();
}

// The page's rows as its text shows them, one departure after the other.
QStringList Departures(const QString& text) {
    // The same shape as Departure() writes, so the strings found can be compared with its results
    // directly.
    static const QRegularExpression time(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
    QStringList found;
    for (const QRegularExpressionMatch& match : time.globalMatch(text))
        found << match.captured();
    return found;
}

TEST_F(C_RepViewTest, ASelectionOfALongPageCopiesEveryChunkItCovers) {
    const QByteArray page = LongPage(10000);
    const PageChunks chunks = CutPage(page);
    ASSERT_GT(chunks.cuts.size(), 3u);
    // The expected text comes from the page as one document, so any text lost or doubled where
    // chunks meet would show as a difference.
    const QString whole = QTextDocumentFragment::fromHtml(PageHtml(chunks)).toPlainText();
    const std::unique_ptr<C_RepFrame> window = LaidOutWindow(page);
    C_RepView& view = *window->View();

    // A drag over the end of the first chunk and the start of the second.
    const auto chunkText = [&](int chunk) {
        // The text of one chunk alone, used to find the rows on either side of the first cut.
        QTextDocument document;
        document.setHtml(ChunkHtml(chunks, chunk));
        return document.toPlainText();
    };
    const QString lastOfFirst = Departures(chunkText(0)).back();
    const QString firstOfSecond = Departures(chunkText(1)).front();
    const int height = view.viewport()->height();
    // The height of the first chunk at the view's width and font is also where the second one
    // begins on the scrolled page.
    const int boundary =
        static_cast<int>(CChunkLayouts::LayOut(chunks, 0, view.viewport()->width(), view.font())
                             ->documentLayout()
                             ->documentSize()
                             .height());
    ASSERT_GT(boundary, height);
    // Puts the cut in the middle of the viewport: with a cut at 3000 and a height of 600 the
    // scroll value is 2700, and the cut shows at 300.
    view.verticalScrollBar()->setValue(boundary - height / 2);
    // Scrolling may bring up chunks that have to be laid out again, so both rows must be there
    // before the mouse is used.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return view.ShownText().contains(lastOfFirst) &&
                   view.ShownText().contains(firstOfSecond);
        },
        m_waits.Left()));
    Drag(view, {1, 1}, {view.viewport()->width() - 1, height - 1});
    const QString across = Copied(view);
    EXPECT_TRUE(across.contains(lastOfFirst + "\n")) << across.left(300).toStdString();
    EXPECT_TRUE(across.contains(firstOfSecond + "\n")) << across.left(300).toStdString();
    EXPECT_FALSE(across.contains(Departure(1)));
    // Being one unbroken piece of the whole text, the copy can have neither a gap nor a repeat at
    // the cut.
    EXPECT_TRUE(whole.contains(across)) << across.left(300).toStdString();

    // From the top to the end, over chunks the view no longer holds.
    QTest::keyClick(&view, Qt::Key_Home);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view.ShownText().contains(Departure(1)); }, m_waits.Left()));
    // Sets the fixed end of the selection at the top. End then only scrolls, and the fixed end has
    // to survive although its chunk may be let go meanwhile.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {1, 1});
    QTest::keyClick(&view, Qt::Key_End);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view.ShownText().contains("n = 10000"); }, m_waits.Left()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      {view.viewport()->width() - 1, height - 1});
    EXPECT_EQ(FirstDifference(Copied(view), whole), -1);

    // Select All is tried from the top of the page, with the last chunks far from the screen.
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    const QString all = Copied(view);
    EXPECT_EQ(FirstDifference(all, whole), -1);
    EXPECT_TRUE(all.startsWith("Long"));
    EXPECT_EQ(Departures(all).size(), 10000);
    EXPECT_EQ(Departures(all).back(), Departure(10000));
}

// Text shown in the viewport: pixels of other than its background.
int Inked(const C_RepView& view) {
    // Grabbing makes the viewport paint itself now, which is the point of the check once the
    // threads are gone.
    const QImage shown = view.viewport()->grab().toImage();
    const QColor base = view.palette().color(QPalette::Base);
    int count = 0;
    // Every second pixel both ways, a quarter of them all, is enough: callers only ask whether the
    // count is above 0.
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            count += shown.pixelColor(x, y) != base;
    return count;
}

// Qt's font engines belong to the thread that made them and go when it ends, as a worker
// thread does after half a minute without work: the page is painted, clicked, selected,
// copied and printed as before, whatever the time between its uses.
TEST_F(C_RepViewTest, ALongPageIsUsedAsBeforeOnceTheWorkerThreadsHaveEnded) {
    const QByteArray page = LongPage(1000);
    const std::unique_ptr<C_RepFrame> window = LaidOutWindow(page);
    C_RepView& view = *window->View();
    ASSERT_TRUE(view.ShownText().contains(Departure(1)));
    const PageChunks chunks = CutPage(page);
    ASSERT_GT(chunks.cuts.size(), 3u);
    const QString whole = QTextDocumentFragment::fromHtml(PageHtml(chunks)).toPlainText();
    // The worker threads every window shares end, once their work is done, as if left idle.
    auto* const pool = QCoreApplication::instance()->findChild<QThreadPool*>();
    // Asserted before the lambda below uses the pointer.
    ASSERT_NE(pool, nullptr);
    // Waiting for the pool to be done also removes its threads, which brings about at once what
    // idle time would do later. The assertion inside leaves only the lambda.
    const auto endWorkers = [&] { ASSERT_TRUE(pool->waitForDone(m_waits.Left())); };
    endWorkers();

    EXPECT_GT(Inked(view), 0);
    // Laid out on the test's own thread, this copy does not depend on the workers and tells where
    // the heading stands.
    const auto first = CChunkLayouts::LayOut(chunks, 0, view.viewport()->width(), view.font());
    // Paragraph 0 is the heading, and position 1 lies inside "Long", so the double click takes the
    // whole word.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, PointOf(*first, 0, 1));
    EXPECT_EQ(Copied(view), "Long");
    const int width = view.viewport()->width();
    const int height = view.viewport()->height();
    Drag(view, {1, 1}, {width - 1, height - 1});
    const QString screen = Copied(view);
    EXPECT_TRUE(screen.startsWith("Long")) << screen.left(100).toStdString();
    EXPECT_TRUE(screen.contains(Departure(1)));
    EXPECT_TRUE(whole.contains(screen));

    // The end of the page, laid out anew, and used again once the threads have ended again.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view.ShownText().contains("n = 1000"); }, m_waits.Left()));
    // The chunks at the end were laid out after the first ending of the threads, so the threads
    // have to end once more for this part to test anything.
    endWorkers();
    EXPECT_GT(Inked(view), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {1, 1});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, {width - 1, height - 1});
    const QString end = Copied(view);
    EXPECT_TRUE(end.contains(Departure(1000))) << end.right(200).toStdString();
    EXPECT_TRUE(end.contains("n = 1000")) << end.right(200).toStdString();
    EXPECT_TRUE(whole.contains(end));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    // Covers the whole page, so also the chunks that are on neither of the two screens used so
    // far.
    EXPECT_EQ(FirstDifference(Copied(view), whole), -1);

    // Ended again, as the uses above may have started workers; printing must manage without their
    // threads too.
    endWorkers();
    const QString pdf = m_env.root() + "/report.pdf";
    PrintToPdf(*window, m_printer, pdf);
    const QString printed = PdfText(pdf, m_waits.Left());
    EXPECT_TRUE(printed.contains(Departure(1)));
    EXPECT_TRUE(printed.contains(Departure(1000)));
}

} // namespace
