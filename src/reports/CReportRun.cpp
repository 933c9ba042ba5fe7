/*
 * Turns a job into a finished page in two stages that meet in a temporary folder: WriteXml streams
 * the database rows into report.xml, then Finish puts that file through the stylesheet and hands
 * the resulting HTML to the listener. Run drives both and is the one place where failures end:
 * helpers throw RunFailure, the database layer throws CDbException, and both become a call of
 * Fail. A stop takes another path, as a false result or an early return, and Fail stays silent
 * once it is requested. The stop object is shared by all steps: polled between rows, watched by a
 * hook during the query and read by the transformation through its flag.
 */
#include "reports/CReportRun.h"

#include "common/StrftimeText.h"
#include "common/TextConversion.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "platform/xslt/CXslTransformation.h"
#include "reports/CReportListener.h"
#include "reports/CReportStop.h"
#include "reports/CReportXmlWriter.h"
#include "reports/ReportQuery.h"
#include "reports/ReportRows.h"
#include "resources/Texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString XmlFile = QStringLiteral("report.xml");
const QString HtmlFile = QStringLiteral("report.htm");

// Why a run could not be finished, as the user reads it.
struct RunFailure {
    QString reason;
};

// The transformation takes narrow file names, so paths go through Qt's file name encoding and not
// through ToUtf8, which is for parameter values.
std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Turns a false result into a RunFailure whose text reads "path: error", the path with the
// platform's separators. It must be called inside Run's try block, directly or further down.
void Check(bool done, const QString& path, const QString& error) {
    if (!done)
        throw RunFailure{QDir::toNativeSeparators(path) + QStringLiteral(": ") + error};
}

} // namespace

// The place is requested here, on the constructing thread; Run looks at the outcome later, on its
// own thread.
CReportRun::CReportRun(ReportJob job, DatabasePtr database, CDatabaseWorkers& workers,
                       std::shared_ptr<CReportListener> listener, std::shared_ptr<CReportStop> stop)
    : m_job(std::move(job)), m_database(std::move(database)), m_place(workers),
      m_listener(std::move(listener)), m_stop(std::move(stop)) {}

void CReportRun::Run() {
    const bool report = m_job.mode == ReportJob::Mode::Report;
    // Without a place there is no system error to quote, so the reason is empty and only the job's
    // own failure texts are shown.
    if (!m_place.Entered())
        return Fail({});
    try {
        ShowStatus(report ? m_job.texts.querying : m_job.texts.makingReport);
        // Declared inside the try block, so the folder and its files are removed on every way out,
        // and before a handler below runs. Qt replaces the XXXXXX with characters that make the
        // name unique, which keeps simultaneous runs apart.
        const QTemporaryDir folder(m_job.rptFolder + QStringLiteral("run-XXXXXX"));
        Check(folder.isValid(), m_job.rptFolder, folder.errorString());
        const QString path = folder.path() + u'/';
        // False means a stop and nothing else, since failures arrive as exceptions; hence no
        // message here.
        if (!WriteXml(path + XmlFile))
            return;
        if (report)
            ShowStatus(m_job.texts.makingReport);
        Finish(path);
    } catch (const CDbException& error) {
        // An exception that a cancelled query raises also lands here; Fail drops it because the
        // stop is already set.
        Fail(ToWide(error.what()));
    } catch (const RunFailure& failure) {
        Fail(failure.reason);
    }
}

bool CReportRun::WriteXml(const QString& path) {
    // A connection of its own: a stop cancels the engine's work of this run and nobody else's.
    const DatabasePtr connection = m_database->NewConnection();
    connection->Connect();
    const TransactionPtr transaction = CTransaction::Make(connection);
    transaction->Start();
    const StatementPtr statement = CStatement::Make(transaction);
    // Made last, so that it goes first: nothing cancels the clean-up.
    const CReportStop::Hook cancel(*m_stop, [connection] { connection->Cancel(); });
    bool written = false;
    if (m_job.mode == ReportJob::Mode::Report) {
        MakeReportQuery(m_job.params).Prepare(*statement);
        statement->Execute();
        ShowStatus(m_job.texts.makingXml);
        written = WriteRows(*statement, path, ReadReportRow);
    } else {
        // The order matters to the output too: the writer numbers the rows as they come.
        statement->Prepare("select * from tbl_reg order by reg_dt");
        statement->Execute();
        written = WriteRows(*statement, path, ReadListingRow);
    }
    // A stopped run leaves without a commit, and the transaction object ends with the scope.
    if (written)
        transaction->Commit();
    return written;
}

// The reader's return type, ReportRow or ListingRow, selects the overload of xml.Write, so both
// modes share this loop. Rows are written as they are fetched and never collected in memory.
template <typename ReadRow>
bool CReportRun::WriteRows(CStatement& statement, const QString& path, ReadRow read) const {
    CReportXmlWriter xml;
    // Error() returns a reference, so Check reads the text that Open has just set, whichever
    // argument is evaluated first. The same holds for Write and Close below.
    Check(xml.Open(path), path, xml.Error());
    while (statement.Fetch()) {
        if (m_stop->Requested())
            return false;
        Check(xml.Write(read(statement)), path, xml.Error());
    }
    Check(xml.Close(), path, xml.Error());
    // A stop that came after the last row still counts: the file is complete, but the caller
    // neither commits nor transforms it.
    return !m_stop->Requested();
}

std::vector<std::pair<const char*, QString>> CReportRun::Parameters() const {
    const ReportTexts& texts = m_job.texts;
    if (m_job.mode == ReportJob::Mode::Listing) // only its titles, in the language in use
        return {
            {"ListingTitle", texts.listingTitle},      {"ColumnSN", texts.columnSN},
            {"ColumnTime", texts.columnTime},          {"ColumnTerminal", texts.columnTerminal},
            {"ColumnMedium", texts.columnMedium},      {"ColumnDownloaded", texts.columnDownloaded},
            {"ColumnTotalizer", texts.columnTotalizer}};
    // Finish calls this after the rows are written, so RepDateTime is the time the page is made,
    // not the time the query started.
    std::vector<std::pair<const char*, QString>> parameters = {
        {"RepTitle", m_job.title},
        {"RepDateTime", StrftimeText(texts.dateTimeFormat, QDateTime::currentDateTime())}};
    // With all dates chosen the two range parameters are left out altogether, not passed empty.
    if (!m_job.params.AllDates) {
        parameters.emplace_back("RepDateFrom",
                                StrftimeText(texts.dateFormat, m_job.params.DateFrom.startOfDay()));
        parameters.emplace_back("RepDateTo",
                                StrftimeText(texts.dateFormat, m_job.params.DateTo.startOfDay()));
    }
    parameters.insert(parameters.end(), {{"ColumnSN", texts.columnSN},
                                         {"ColumnCategory", texts.columnCategory},
                                         {"ColumnUnit", texts.columnUnit},
                                         {"ColumnTerminal", texts.columnTerminal},
                                         {"ColumnTime", texts.columnTime},
                                         {"ColumnDelta", texts.columnDelta},
                                         {"ColumnDeparture", texts.columnDeparture},
                                         {"ColumnArrival", texts.columnArrival}});
    return parameters;
}

void CReportRun::Finish(const QString& folder) {
    CXslTransformation transformation;
    // Set before the stylesheet is loaded, so that the flag is in place for every later step. The
    // run shares ownership of the stop, so the flag outlives the transformation.
    transformation.StopWhen(m_stop->Flag());
    // The transformation collects its messages itself; they are read only after a step has failed.
    const auto check = [&transformation](bool done) {
        if (!done)
            throw RunFailure{QString::fromUtf8(transformation.Errors()).trimmed()};
    };
    check(transformation.LoadStylesheet(FileName(m_job.params.StylesheetPath)));
    for (const auto& [name, value] : Parameters())
        transformation.AddParameter(name, ToUtf8(value));
    const QString htmlPath = folder + HtmlFile;
    check(transformation.Transform(FileName(folder + XmlFile), FileName(htmlPath)));
    QFile html(htmlPath);
    Check(html.open(QIODevice::ReadOnly), htmlPath, html.errorString());
    // The page is read whole because its file goes with the folder when Run ends; the listener
    // gets the bytes, not a path.
    const QByteArray page = html.readAll();
    if (!m_stop->Requested())
        m_listener->ShowReport(page);
}

// Escaping makes a "<" or "&" in a text appear as written and not act as markup.
void CReportRun::ShowStatus(const QString& text) {
    m_listener->ShowPage(QStringLiteral("<html><body>") + text.toHtmlEscaped() +
                         QStringLiteral("</body></html>"));
}

// The failure page replaces the last status first, then the error is shown. After a stop neither
// appears, as an error may just be the result of cancelling.
void CReportRun::Fail(const QString& reason) {
    if (m_stop->Requested())
        return;
    ShowStatus(m_job.texts.failedPage);
    m_listener->ShowError(FormatText(m_job.texts.failedFormat, {reason}));
}
