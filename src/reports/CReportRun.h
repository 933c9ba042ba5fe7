#pragma once

#include "core/CDatabaseWorkers.h"
#include "platform/db/CDatabase.h"
#include "reports/ReportJob.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CReportListener;
class CReportStop;
class CStatement;

// One run of a report or of the listing: the rows on a connection of its own to the database
// given, the XML, the transformation and the finished page, in files of its own in a folder
// below the rpt folder that goes when the run ends. Any failure shows one error and a page that
// says so; nothing half made is ever shown as the report. It takes its place among the database
// workers when it is made and keeps it until it goes; without one it does not run.
class CReportRun {
public:
    CReportRun(ReportJob job, DatabasePtr database, CDatabaseWorkers& workers,
               std::shared_ptr<CReportListener> listener, std::shared_ptr<CReportStop> stop);

    CReportRun(const CReportRun&) = delete;
    CReportRun& operator=(const CReportRun&) = delete;

    // Runs to the end, or until a stop is requested: then it ends within moments in whichever
    // step it is, the engine's query and the transformation included, and shows nothing more.
    void Run();

private:
    // The rows on a connection of the run's own, as the XML file; false when stopped.
    bool WriteXml(const QString& path);
    // The rows of the executed statement as the report XML; false when stopped.
    template <typename ReadRow>
    bool WriteRows(CStatement& statement, const QString& path, ReadRow read) const;
    // The stylesheet's parameters, in order: a report's, or the listing's titles.
    std::vector<std::pair<const char*, QString>> Parameters() const;
    // Transforms the folder's XML and shows the page.
    void Finish(const QString& folder);
    void ShowStatus(const QString& text);
    void Fail(const QString& reason);

    const ReportJob m_job;
    const DatabasePtr m_database;
    const CDatabaseWorkers::Worker m_place;
    const std::shared_ptr<CReportListener> m_listener;
    const std::shared_ptr<CReportStop> m_stop;
};
