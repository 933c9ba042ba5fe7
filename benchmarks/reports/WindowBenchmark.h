#pragma once

#include "platform/db/CDatabase.h"

class CReportWorkers;
struct ReportJob;

// Times a report window over the job's rows as the user sees it, from the page being made:
// its first screen painted, the whole page laid out, the longest stretch in which the
// window's event loop did not run, beside the transformation's own time. With memory set,
// also the process's resident size before, at the peak and after the window closed.
// Prints one line of each.
void TimeReportWindow(CReportWorkers& workers, const DatabasePtr& database, const ReportJob& job,
                      int rows, bool memory);
