/*
 * Asks which report is wanted and runs it in a new window. The document drives both steps through
 * the CReportUi interface, which the wired commands hand it as this object.
 */
#include "brisel/CReportCommands.h"

#include "app/C_BriselDoc.h"
#include "core/CDatabaseWorkers.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "ui/CMainFrame.h"
#include "ui/reports/CD_Report.h"
#include "ui/reports/C_RepFrame.h"

#include <QPrinter>

CReportCommands::CReportCommands(CMainFrame& frame, C_BriselDoc& document, const Wire& wire)
    : m_frame(frame), m_document(document), m_printer(std::make_unique<QPrinter>()),
      m_workers(CDatabaseWorkers::Instance()) {
    wire(DocCommand::CreateReport, [this] { m_document.OnCreateReport(*this); });
    wire(DocCommand::Registrations, [this] { m_document.OnRegistrations(*this); });
}

CReportCommands::~CReportCommands() {
    // The windows go before the members, since each was given the shared printer and a callback
    // into m_workers. Windows returns a separate list, so deleting cannot disturb the loop.
    for (C_RepFrame* window : Windows())
        delete window;
}

std::optional<ReportChoice> CReportCommands::AskReport() {
    CD_Report dialog(theDatabase, theTerms, ReportTitle, Settings::Instance());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

void CReportCommands::OpenReport(const ReportJob& job) {
    auto* window = new C_RepFrame(*m_printer, [this](const ReportJob& job, auto listener) {
        return m_workers.Start(job, theDatabase, std::move(listener));
    });
    // A window destroyed elsewhere leaves a null QPointer here, dropped before the new one is
    // added.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->show();
    window->StartReport(job);
}

QList<C_RepFrame*> CReportCommands::Windows() const {
    QList<C_RepFrame*> windows;
    for (const QPointer<C_RepFrame>& window : m_windows)
        if (window)
            windows.append(window);
    return windows;
}
