#pragma once

#include "reports/CReportUi.h"

#include <vector>

// The report windows as the document sees them: the dialog's answer is the test's.
class CRecordingReportUi : public CReportUi {
public:
    std::optional<ReportChoice> answer;
    int asked = 0;
    std::vector<ReportJob> opened;

    std::optional<ReportChoice> AskReport() override {
        ++asked;
        return answer;
    }
    void OpenReport(const ReportJob& job) override { opened.push_back(job); }
};
