#pragma once

#include <QByteArray>
#include <QString>

// Where a report run shows what it does. Called from the run's thread; each call returns at
// once, so the window takes it over to its own thread, and a window that is gone drops it.
class CReportListener {
public:
    virtual ~CReportListener() = default;

    // A status page, as HTML.
    virtual void ShowPage(const QString& html) = 0;
    // The finished report: the bytes the stylesheet wrote.
    virtual void ShowReport(const QByteArray& html) = 0;
    // An error box; the page that says the report failed comes before it.
    virtual void ShowError(const QString& text) = 0;

protected:
    CReportListener() = default;
};
