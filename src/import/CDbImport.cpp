/*
 * Imports rows from an ODBC source in two phases: ReadSource loads them into memory, then Import
 * feeds them one by one to a CImportBatch. Run puts both phases inside RunBusy, with the wait
 * cursor and the progress box around them. Import shows no message itself but returns one, which
 * Run shows after the box is closed, or drops when the process is ending.
 */
#include "import/CDbImport.h"

#include "common/TextConversion.h"
#include "core/CDocUi.h"
#include "core/CDocWaitCursor.h"
#include "core/CoreTexts.h"
#include "import/CImportBatch.h"
#include "import/CImportUi.h"
#include "import/ImportTexts.h"
#include "import/ValidFrom.h"
#include "platform/db/CDbException.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/os/EndRequest.h"
#include "resources/Texts.h"

#include <utility>

namespace {

// Names only from the source's own lists, each delimited in the source's quotes.
QString SourceQuery(const COdbcConnection& source, const DbImportParams& params) {
    // The order of the columns is fixed: ReadSource takes ID, media ID and name by the positions
    // 1, 2 and 3.
    return "SELECT " + source.QuoteIdentifier(params.idColumn) + ", " +
           source.QuoteIdentifier(params.mediaIdColumn) + ", " +
           source.QuoteIdentifier(params.nameColumn) + " FROM " +
           source.QuoteIdentifier(params.table);
}

} // namespace

// The box goes on every path out of the run.
class CDbImport::ProgressBox {
public:
    ProgressBox(CImportUi& ui, const QString& text) : m_ui(ui) { m_ui.ShowProgressBox(text); }
    ~ProgressBox() { Close(); }
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    void Show(const QString& text) { m_ui.ShowProgressBox(text); }
    void Close() {
        // The exchange makes a second Close do nothing: Run closes the box before its message, and
        // the destructor then finds m_open false. If an exception skips that call, the destructor
        // closes the box.
        if (std::exchange(m_open, false))
            m_ui.CloseProgressBox();
    }

private:
    CImportUi& m_ui;
    bool m_open = true;
};

CDbImport::CDbImport(CDocUi& ui, CImportUi& importUi, DatabasePtr database)
    : m_ui(ui), m_importUi(importUi), m_database(std::move(database)) {}

void CDbImport::Run(ImportTarget target, const DbImportParams& params) {
    const QString label =
        LoadString(target == ImportTarget::Categories ? ImportTexts::ImportingCategories
                                                      : ImportTexts::ImportingUnits);
    CDocWaitCursor wait(m_ui);
    ProgressBox progress(m_importUi, label);
    ImportMessage outcome;
    // The lambda writes outcome and uses progress by reference, so RunBusy must not return before
    // the lambda has ended.
    m_ui.RunBusy([&] { outcome = Import(target, params, label, progress); });
    progress.Close();
    if (!EndRequest::Requested())
        m_ui.ShowMessage(outcome.text, outcome.icon);
}

ImportMessage CDbImport::Import(ImportTarget target, const DbImportParams& params,
                                const QString& label, ProgressBox& progress) {
    ImportMessage failure;
    const std::optional<std::vector<SourceRow>> rows = ReadSource(params, failure);
    if (!rows)
        return failure;
    // Counts every row read, also those without a media ID that are passed over below.
    const int count = int(rows->size());
    if (count == 0)
        return {LoadString(ImportTexts::NothingToImport), MessageIcon::None};
    try {
        CImportBatch batch(m_database, target, params.mediaType,
                           ValidFrom(params.validFromDate, params.validFromTime));
        batch.Start();
        int number = 0;
        for (const SourceRow& row : *rows) {
            // Released uncommitted, the batch rolls back.
            if (EndRequest::Requested())
                return {};
            // For the third of 40 rows the box shows the label followed by ": 3/40"; number goes
            // up for skipped rows too.
            progress.Show(FormatText(QStringLiteral("%s: %d/%d"), {label, ++number, count}));
            // NULL in the source means there is no medium to import. With 40 rows and 2 such NULLs
            // the totals show 40 found and at most 38 imported.
            if (row.mediaId)
                batch.Add(row.id, row.name, *row.mediaId);
        }
        // A request that arrives while the last row is being added is not seen by the loop, so it
        // is checked once more before the commit.
        if (EndRequest::Requested())
            return {};
        batch.Commit();
        return {FormatString(ImportTexts::Totals, count, batch.Imported()),
                MessageIcon::Information};
    } catch (const CDbException& error) {
        return {ToWide(error.what()), MessageIcon::Error};
    }
}

std::optional<std::vector<CDbImport::SourceRow>> CDbImport::ReadSource(const DbImportParams& params,
                                                                       ImportMessage& failure) {
    COdbcConnection source;
    try {
        source.Open(params.connectionString);
    } catch (const COdbcException&) {
        // A failed connection gets a fixed text; a failure of the query below is shown with the
        // driver's own words.
        failure = {LoadString(ImportTexts::CannotConnectToSource), MessageIcon::Error};
        return std::nullopt;
    }
    try {
        COdbcStatement query(source);
        // Declared after query, so it is destroyed before the statement its callback refers to.
        const CStopOnEndRequest cancel([&query] { query.Cancel(); });
        query.Execute(SourceQuery(source, params));
        std::vector<SourceRow> rows;
        while (!EndRequest::Requested() && query.Fetch()) {
            SourceRow& row = rows.emplace_back();
            // Read in column order, as the drivers want it.
            row.id = query.Text(1).value_or(QString());
            // Stays optional, unlike ID and name, whose NULL becomes an empty string: Import has
            // to tell a missing media ID from an empty one.
            row.mediaId = query.Text(2);
            row.name = query.Text(3).value_or(QString());
        }
        // After an end request these may be only part of the source's rows; Import's own checks
        // have to keep them from being committed.
        return rows;
    } catch (const COdbcException& error) {
        failure = {FormatString(CoreTexts::DatabaseError, QString::fromUtf8(error.what())),
                   MessageIcon::Error};
        return std::nullopt;
    }
}
