/*
 * Copies the registrations of a period from the local database to the outside one, a procedure
 * call per row. RunZRExport opens the outside transaction first, then the local one, and lets
 * HandOver stream the rows from one to the other. It then commits local before outside, or passes
 * both to RollBack. Errors travel as text: HandOver returns one or throws, and the result carries
 * it to the caller.
 */
#include "export/ZRExport.h"

#include "common/TextConversion.h"
#include "export/ExportTexts.h"
#include "export/OpenZentraReports.h"
#include "export/ZRCallValues.h"
#include "export/ZRDownloadSettings.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/db/GetFieldString.h"
#include "platform/db/TimestampText.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/os/EndRequest.h"
#include "resources/Texts.h"

namespace {

constexpr char RegistrationsQuery[] =
    "select * from SP_REGS_ZR( ?, ? ) order by R_ACT_DT, R_USER_DT";
const QString ProcedureCall = QStringLiteral("{CALL spMorvexReg(?,?,?,?,?,?)}");

QString Text(const COdbcException& error) {
    return QString::fromUtf8(error.what());
}

QString Text(const CDbException& error) {
    return ToWide(error.what());
}

// The numbers are the positions of the question marks in ProcedureCall, which is prepared once and
// bound anew for each row.
void Bind(COdbcStatement& call, const ZRCallValues& values) {
    call.Set(1, values.medium);
    call.Set(2, values.date);
    call.Set(3, values.minute);
    call.Set(4, values.constant);
    call.Set(5, values.terminal);
    call.Set(6, values.action);
}

// Calls the procedure for each row of the period, counting the calls; what stopped the run
// when a row can't be handed over, empty when every row was.
QString HandOver(const TransactionPtr& local, const COdbcConnection& outside,
                 const ZRDownloadSettings& settings, int& count) {
    const StatementPtr rows = CStatement::Make(local);
    rows->Prepare(RegistrationsQuery);
    // From and To raise CDbException when the settings give no timestamp; RunZRExport catches it
    // like a failed query.
    rows->Set(1, settings.From());
    rows->Set(2, settings.To());
    rows->Execute();
    COdbcStatement call(outside);
    call.Prepare(ProcedureCall);
    // Declared after call, so it is destroyed before the statement its callback refers to.
    const CStopOnEndRequest cancel([&call] { call.Cancel(); });
    while (!EndRequest::Requested() && rows->Fetch()) {
        std::int32_t terminal = 0;
        std::int32_t action = 0;
        CTimestamp time;
        rows->Get("R_ACT_TERM_ID", terminal);
        rows->Get("R_ACT_HWACT", action);
        rows->Get("R_USER_DT", time);
        const QString mediaId = GetFieldString(rows, "R_USER_IBUTTON");
        const auto values = ZRCallValues::Make(mediaId, time, terminal, action);
        // The calls made so far are still uncommitted; the text returned here makes RunZRExport
        // undo them.
        if (!values)
            return FormatString(ExportTexts::IncompleteMediaId, TimestampText(time), terminal,
                                mediaId);
        Bind(call, *values);
        call.Execute();
        ++count;
    }
    // An end request leaves the loop with an empty text too, so the caller must ask for it again
    // before it commits.
    return {};
}

// Rolls back what is still open on either side; a failure to do so is added to the reason.
void RollBack(COdbcConnection& outside, const TransactionPtr& local, QString& failure) {
    try {
        if (outside.InTransaction())
            outside.Rollback();
    } catch (const COdbcException& error) {
        failure += '\n' + Text(error);
    }
    // A try of its own, so that a failed outside rollback does not keep the local one from
    // running; local is null when CTransaction::Make threw.
    try {
        if (local && local->Started())
            local->Rollback();
    } catch (const CDbException& error) {
        failure += '\n' + Text(error);
    }
}

} // namespace

ZRExportResult RunZRExport(const DatabasePtr& database, const ZRDownloadSettings& settings) {
    COdbcConnection outside;
    try {
        OpenZentraReports(outside, settings.connectionString);
        outside.BeginTransaction();
    } catch (const COdbcException& error) {
        return {0, Text(error)};
    }
    TransactionPtr local;
    QString failure;
    try {
        local = CTransaction::Make(database);
        local->Start();
        int count = 0;
        failure = HandOver(local, outside, settings, count);
        if (failure.isEmpty() && !EndRequest::Requested()) {
            // brisel.db was only read: ending its side first lets a failure there still undo
            // the outside one.
            local->Commit();
            outside.Commit();
            return {count, {}};
        }
    } catch (const CDbException& error) {
        failure = Text(error);
    } catch (const COdbcException& error) {
        failure = Text(error);
    }
    RollBack(outside, local, failure);
    // A stop can come with an empty failure or with an error's text; stopped marks it in both
    // cases, and the count is 0 even if calls were made.
    return {0, failure, EndRequest::Requested()};
}
