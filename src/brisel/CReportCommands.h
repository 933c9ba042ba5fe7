#pragma once

#include "app/DocCommand.h"
#include "reports/CReportUi.h"
#include "reports/CReportWorkers.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class CMainFrame;
class C_BriselDoc;
class C_RepFrame;
class QPrinter;

// The Database menu's reports: Create report and Registrations, each opening a report
// window of its own. It owns what the report windows share: the one printer choice of the
// program and the threads of their runs, which it stops and waits for when it goes, after
// closing the windows still open.
class CReportCommands : public CReportUi {
public:
    // Gives a command its handler and the document's enabling rule.
    using Wire = std::function<void(DocCommand, std::function<void()>)>;

    CReportCommands(CMainFrame& frame, C_BriselDoc& document, const Wire& wire);
    ~CReportCommands() override;

    CReportCommands(const CReportCommands&) = delete;
    CReportCommands& operator=(const CReportCommands&) = delete;

    std::optional<ReportChoice> AskReport() override;
    void OpenReport(const ReportJob& job) override;

    // The report windows open now.
    QList<C_RepFrame*> Windows() const;

private:
    CMainFrame& m_frame;
    C_BriselDoc& m_document;
    std::unique_ptr<QPrinter> m_printer;
    CReportWorkers m_workers;
    QList<QPointer<C_RepFrame>> m_windows;
};
