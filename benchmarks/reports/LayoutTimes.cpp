/*
 * Measures how long each report layout takes to turn the same XML into HTML and prints it beside
 * the first layout's time. That first layout is measured once, ahead of the loop, because each
 * printed line needs its time for comparison. All runs write to one scratch page next to the XML,
 * which is removed after the last layout.
 */
#include "LayoutTimes.h"

#include "support/reports/ReportLayouts.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// The shorter of two runs, so that a moment of load on the machine does not count; negative
// when the transformation fails.
double LayoutSeconds(const QString& stylesheet, const QString& xml, const QString& html) {
    double best = -1;
    for (int run = 0; run < 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::string errors = TransformReport(stylesheet, xml, html);
        if (!errors.empty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(stylesheet), errors.c_str());
            return -1;
        }
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        // The -1 start means no time yet, so the first run always replaces it: runs of 2.4 s and
        // 2.1 s give 2.1.
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

} // namespace

bool PrintLayoutTimes(const QString& rpt, const QString& xml, int rows) {
    const QString html = xml + ".htm";
    const double plain = LayoutSeconds(rpt + ReportLayouts().front() + ".xsl", xml, html);
    if (plain < 0)
        return false;
    for (const QString& layout : ReportLayouts()) {
        const double seconds = layout == ReportLayouts().front()
                                   ? plain
                                   : LayoutSeconds(rpt + layout + ".xsl", xml, html);
        if (seconds < 0)
            return false;
        std::printf("layout: %s %d rows %.2f s (plain %.2f s)\n", qPrintable(layout), rows, seconds,
                    plain);
        // Flushed so that each line appears as soon as it is measured, even through a pipe.
        std::fflush(stdout);
    }
    QFile::remove(html);
    return true;
}
