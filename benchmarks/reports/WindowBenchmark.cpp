/*
 * Opens a report window, runs one job in it and prints how soon the page appears, how long the
 * event loop stalls and, on request, how much memory is used. The frame's start callback wraps the
 * window's own listener in a timing one, so the run's pages pass through it on their way to the
 * view. The listener, the view's signals and the millisecond timer all read one clock, which is
 * why their nanosecond stamps can be subtracted from each other. The event loop is pumped by hand
 * until both view stamps are set, and again after closing until the workers are idle.
 */
#include "WindowBenchmark.h"

#include "reports/CReportListener.h"
#include "reports/CReportWorkers.h"
#include "reports/ReportJob.h"
#include "ui/reports/CChunkLayouts.h"
#include "ui/reports/C_RepFrame.h"
#include "ui/reports/C_RepView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

// Passes what the run shows on to the window, noting when the transformation starts (the
// status page that says so) and when its page is ready.
class TimingListener : public CReportListener {
public:
    TimingListener(std::shared_ptr<CReportListener> window, QString transforming,
                   const QElapsedTimer& clock)
        : m_window(std::move(window)), m_transforming(std::move(transforming)), m_clock(clock) {}

    void ShowPage(const QString& html) override {
        if (html.contains(m_transforming))
            transformationStart = m_clock.nsecsElapsed();
        m_window->ShowPage(html);
    }
    void ShowReport(const QByteArray& html) override {
        // Stamped before the window gets the page, so the window's own work on it counts in the
        // measured times.
        pageReady = m_clock.nsecsElapsed();
        m_window->ShowReport(html);
    }
    void ShowError(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        m_window->ShowError(text);
    }

    // Atomic, so that a run on another thread can set them while the event loop reads them; -1
    // means not reached yet.
    std::atomic<qint64> transformationStart{-1};
    std::atomic<qint64> pageReady{-1};

private:
    const std::shared_ptr<CReportListener> m_window;
    const QString m_transforming;
    // Held by reference: the clock must outlive the run that uses this listener.
    const QElapsedTimer& m_clock;
};

// A line of /proc/self/status in MB.
double StatusMb(const char* field) {
    // A line such as "VmRSS: 204800 kB" loses its field name and padding, and 204800 / 1024 gives
    // 200. A field that is not found gives 0.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)) + 1)
                       .trimmed()
                       .split(' ')[0]
                       .toDouble() /
                   1024;
    return 0;
}

// The peak resident size counts from here on.
void ResetPeak() {
    // Writing 5 here sets VmHWM back to the current resident size; otherwise the peak would
    // include earlier work of the process.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double Seconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e9;
}

} // namespace

void TimeReportWindow(CReportWorkers& workers, const DatabasePtr& database, const ReportJob& job,
                      int rows, bool memory) {
    QCoreApplication::processEvents();
    const double before = StatusMb("VmRSS:");
    ResetPeak();

    QElapsedTimer clock;
    clock.start();
    QPrinter printer;
    std::shared_ptr<TimingListener> timing;
    auto* window = new C_RepFrame(printer, [&](const ReportJob& shown, auto listener) {
        // Escaped because the listener searches for this text in the HTML of the status page.
        timing = std::make_shared<TimingListener>(std::move(listener),
                                                  job.texts.makingReport.toHtmlEscaped(), clock);
        return workers.Start(shown, database, timing);
    });
    window->show();
    C_RepView* view = window->View();
    const auto showsReport = [&] {
        // Status pages are painted and laid out too, and the view may still hold one when the
        // report is ready, so a short page does not count.
        return timing && timing->pageReady >= 0 && view->Page().size() > 1024;
    };
    qint64 firstScreen = -1;
    qint64 laidOut = -1;
    QObject::connect(view, &C_RepView::FirstScreenPainted, [&] {
        if (firstScreen < 0 && showsReport())
            firstScreen = clock.nsecsElapsed();
    });
    QObject::connect(view, &C_RepView::PageLaidOut, [&] {
        if (laidOut < 0 && showsReport())
            laidOut = clock.nsecsElapsed();
    });
    // A tick of the event loop every millisecond: the longest gap between two is the longest
    // time the window could not answer.
    qint64 lastTick = clock.nsecsElapsed();
    qint64 longestStall = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // Only the stretch from page ready to laid out counts. With the page ready at 500 ms, a
        // tick at 480 and the next at 530, the stall is 30 ms, not 50.
        if (timing && timing->pageReady >= 0 && laidOut < 0)
            longestStall =
                std::max(longestStall, now - std::max(lastTick, timing->pageReady.load()));
        lastTick = now;
    });
    ticks.start(1);
    window->StartReport(job);
    while (firstScreen < 0 || laidOut < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ticks.stop();
    // Read before the window is deleted, while the whole page is still laid out.
    const double peak = StatusMb("VmHWM:");
    std::printf("window: %d rows: first screen %.2f s, whole page %.2f s, longest stall %.0f ms, "
                "transformation %.2f s\n",
                rows, Seconds(firstScreen - timing->pageReady),
                Seconds(laidOut - timing->pageReady), static_cast<double>(longestStall) / 1e6,
                Seconds(timing->pageReady - timing->transformationStart));

    delete window;
    // The run still refers to the local clock, and unfinished layouts would still hold memory, so
    // both must end before the last reading and the return.
    while (workers.Running() > 0 || CChunkLayouts::Running() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    if (memory)
        std::printf("memory: before %.0f MB, peak %.0f MB, after close %.0f MB\n", before, peak,
                    StatusMb("VmRSS:"));
}
