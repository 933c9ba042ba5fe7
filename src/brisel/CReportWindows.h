#pragma once

#include "reports/CReportUi.h"
#include "reports/CReportWorkers.h"

#include <QList>
#include <QPointer>

#include <memory>

class C_RepFrame;
class QPrinter;

// The report windows of the document, each opened by Create report or Registrations. It owns
// what they share: the one printer choice of the program and the threads of their runs, which
// it stops and waits for when it goes, after closing the windows still open.
class CReportWindows : public CReportUi {
public:
    CReportWindows();
    ~CReportWindows() override;

    CReportWindows(const CReportWindows&) = delete;
    CReportWindows& operator=(const CReportWindows&) = delete;

    std::optional<ReportChoice> AskReport() override;
    void OpenReport(const ReportJob& job) override;

    // The report windows open now.
    QList<C_RepFrame*> Windows() const;

private:
    std::unique_ptr<QPrinter> m_printer;
    CReportWorkers m_workers;
    QList<QPointer<C_RepFrame>> m_windows;
};
