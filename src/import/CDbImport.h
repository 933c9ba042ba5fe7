#pragma once

#include "core/CTerminalReporter.h"
#include "import/DbImportParams.h"
#include "import/ImportMessage.h"
#include "import/ImportTarget.h"
#include "platform/db/CDatabase.h"

#include <optional>
#include <vector>

class CDocUi;
class CImportUi;

// The import of categories or units from a table or view of an ODBC data source. Every row of
// the source is read, and the source closed, before the first procedure call: the count of
// rows found is exact and no source cursor stays open across the calls. All rows go into one
// transaction; the totals are shown only once it is committed, and a database failure is
// shown instead, with nothing imported. An end of the process stops the run at its next row
// (cancelling the source's query in progress), with nothing imported and nothing shown. The
// reading and the calls run off the GUI thread, so
// that the progress box and the windows paint meanwhile; the one message comes after the box
// has closed.
class CDbImport {
public:
    CDbImport(CDocUi& ui, CImportUi& importUi, DatabasePtr database);

    void Run(ImportTarget target, const DbImportParams& params);

private:
    struct SourceRow {
        QString id;
        QString name;
        std::optional<QString> mediaId; // nothing when the source holds NULL
    };

    class ProgressBox;

    // The whole import, with the message that tells how it ended.
    ImportMessage Import(ImportTarget target, const DbImportParams& params, const QString& label,
                         ProgressBox& progress);
    // The rows of the source, or nothing when it could not be read, and why.
    std::optional<std::vector<SourceRow>> ReadSource(const DbImportParams& params,
                                                     ImportMessage& failure);
    CDocUi& m_ui;
    CImportUi& m_importUi;
    const DatabasePtr m_database;
};
