/*
 * Shows the report choice dialog and opens a window for each report, which starts its run through
 * a callback into the shared workers. The windows are tracked by weak pointers, so one that is
 * destroyed elsewhere simply drops out.
 */
#include "brisel/CReportWindows.h"

#include "core/CDatabaseWorkers.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "ui/reports/CD_Report.h"
#include "ui/reports/C_RepFrame.h"

#include <QPrinter>

CReportWindows::CReportWindows()
    : m_printer(std::make_unique<QPrinter>()), m_workers(CDatabaseWorkers::Instance()) {}

CReportWindows::~CReportWindows() {
    // Open windows still refer to the printer and the workers, so they are deleted before those
    // members are.
    for (C_RepFrame* window : Windows())
        delete window;
}

std::optional<ReportChoice> CReportWindows::AskReport() {
    CD_Report dialog(theDatabase, theTerms, ReportTitle, Settings::Instance());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

void CReportWindows::OpenReport(const ReportJob& job) {
    auto* window = new C_RepFrame(*m_printer, [this](const ReportJob& job, auto listener) {
        return m_workers.Start(job, theDatabase, std::move(listener));
    });
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->show();
    window->StartReport(job);
}

QList<C_RepFrame*> CReportWindows::Windows() const {
    QList<C_RepFrame*> windows;
    for (const QPointer<C_RepFrame>& window : m_windows)
        if (window)
            windows.append(window);
    return windows;
}
