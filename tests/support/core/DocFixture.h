#pragma once

#include "app/C_BriselDoc.h"
#include "support/core/CRecordingExportUi.h"
#include "support/core/CRecordingReportUi.h"
#include "support/import/CRecordingImportUi.h"

#include <QString>
#include <memory>

class CDocUi;

// The document as its tests build it: over the process-wide state that the program's start-up
// sets and with recording windows besides the main one, which the test gives. The terms are
// the English defaults and the rights full until the test says otherwise; everything goes
// back to empty with DropDocument, which the test's TearDown calls while its main window and
// its environment live.
class DocFixture {
protected:
    DocFixture();
    ~DocFixture();

    DocFixture(const DocFixture&) = delete;
    DocFixture& operator=(const DocFixture&) = delete;

    // A new document over the connection, in the program folder given.
    void MakeDocument(CDocUi& ui, const DatabasePtr& database, const QString& programFolder);
    void DropDocument();

    CRecordingImportUi imports;
    CRecordingReportUi reports;
    CRecordingExportUi exports;
    std::unique_ptr<C_BriselDoc> document;
};
