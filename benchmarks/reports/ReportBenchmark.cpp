// Times a report over 100,000 registrations (query, XML and transformation) beside the
// engine's own isql-fb selecting the same rows of sp_report plus xsltproc on the same XML with
// the same stylesheet, in the same run; each layout's transformation of the same XML beside
// the plain layout's; then report windows of 10,000 and 100,000 rows.

#include "LayoutTimes.h"
#include "WindowBenchmark.h"

#include "core/CDatabaseWorkers.h"
#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "reports/CReportRun.h"
#include "reports/CReportStop.h"
#include "reports/CReportWorkers.h"
#include "reports/CReportXmlWriter.h"
#include "reports/ReportChoice.h"
#include "reports/ReportQuery.h"
#include "reports/ReportRows.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/reports/CRecordingReportListener.h"
#include "support/reports/GuardTour.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRegistrations = 100000;
constexpr int kDays = 100; // 1,000 registrations a day
constexpr int kReaders = 10;
constexpr int kCategories = 50;
constexpr int kUnits = 200;
const Terms kTerms{"Reader", "Category", "Unit", "Readers", "Categories", "Units"};

double Seconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

QString Reader(int i) {
    return QString::asprintf("%04X", 0xA0 + i);
}

// Registers and registrations in one transaction: every fifth medium a category's, the rest
// units', spread over the readers and the days.
void Fill(const DatabasePtr& database) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const auto run = [&](const std::string& sql, int count, auto set) {
        const StatementPtr statement = CStatement::Make(transaction);
        statement->Prepare(sql);
        for (int i = 0; i < count; ++i) {
            set(*statement, i);
            statement->Execute();
        }
    };
    const CTimestamp from(2026, 1, 1);
    run("insert into tbl_term (term_id, term_name) values (?, ?)", kReaders,
        [](CStatement& s, int i) {
            s.Set(1, Reader(i).toStdString());
            s.Set(2, "Reader " + std::to_string(i));
        });
    run("insert into tbl_category (category_id, name) values (?, ?)", kCategories,
        [](CStatement& s, int i) {
            s.Set(1, "C" + std::to_string(i));
            s.Set(2, "Guard " + std::to_string(i));
        });
    run("insert into tbl_category_ibutton (category_id, button_id, dt_from) values (?, ?, ?)",
        kCategories, [&](CStatement& s, int i) {
            s.Set(1, "C" + std::to_string(i));
            s.Set(2, "G" + std::to_string(i));
            s.Set(3, from);
        });
    run("insert into tbl_unit (unit_id, unit_name) values (?, ?)", kUnits,
        [](CStatement& s, int i) {
            s.Set(1, "U" + std::to_string(i));
            s.Set(2, "Checkpoint " + std::to_string(i));
        });
    run("insert into tbl_unit_ibutton (unit_id, button_id, dt_from) values (?, ?, ?)", kUnits,
        [&](CStatement& s, int i) {
            s.Set(1, "U" + std::to_string(i));
            s.Set(2, "P" + std::to_string(i));
            s.Set(3, from);
        });
    const int perDay = kRegistrations / kDays;
    run("insert into tbl_reg (reg_dt, term_id, button_id, reg_dt_dl, reg_totalizer) "
        "values (?, ?, ?, ?, ?)",
        kRegistrations, [&](CStatement& s, int i) {
            const QDateTime time = QDateTime(QDate(2026, 1, 1).addDays(i / perDay), QTime(6, 0))
                                       .addSecs((i % perDay) * 50);
            s.Set(1, CTimestamp(time.date().year(), time.date().month(), time.date().day(),
                                time.time().hour(), time.time().minute(), time.time().second()));
            s.Set(2, Reader(i % kReaders).toStdString());
            s.Set(3, i % 5 == 0 ? "G" + std::to_string(i / 5 % kCategories)
                                : "P" + std::to_string(i % kUnits));
            s.Set(4, CTimestamp(2026, 6, 1));
            s.Set(5, static_cast<std::int32_t>(i % 65536));
        });
    transaction->Commit();
}

ReportJob Job(const QString& rpt, int days) {
    ReportChoice choice;
    choice.dateFrom = QDate(2026, 1, 1);
    choice.dateTo = choice.dateFrom.addDays(days - 1);
    choice.allCategories = choice.allUnits = choice.allReaders = true;
    return MakeReportJob(MakeReportParams(choice, rpt), "Benchmark", kTerms, rpt);
}

// The XML of the job as the run writes it, kept for xsltproc.
int WriteXml(const DatabasePtr& database, const ReportJob& job, const QString& path) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr statement = CStatement::Make(transaction);
    MakeReportQuery(job.params).Prepare(*statement);
    statement->Execute();
    CReportXmlWriter xml;
    xml.Open(path);
    int rows = 0;
    for (; statement->Fetch(); ++rows)
        xml.Write(ReadReportRow(*statement));
    xml.Close();
    transaction->Commit();
    return rows;
}

bool RunTool(const QString& program, const QStringList& arguments, const QString& input = {}) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnvironment env;
    const QString rpt = InstallStylesheets(env.programFolder());
    TestDatabase database(TestDatabase::Content::Schema, env.programFolder().toStdString());
    const double fill = Seconds([&] { Fill(database.Database()); });
    std::printf("fill: %d registrations in %.2f s\n", kRegistrations, fill);
    // Reports run on a new connection, as in the program, which never makes the schema: the
    // engine keeps, for a connection's life, the plans it made for sp_report when the
    // registers were empty (here, when the schema was made), which are many times slower once
    // they are filled. A connection that first runs sp_report with the registers filled keeps
    // fast plans however many registrations come after.
    database.Release();

    // The XML for the reference tools, written first: it also warms the engine's cache.
    const ReportJob job = Job(rpt, kDays);
    const QString xml = env.root() + "/report.xml";
    const int rows = WriteXml(database.Database(), job, xml);

    CDatabaseWorkers workers;
    const auto stop = std::make_shared<CReportStop>();
    auto listener = std::make_shared<CRecordingReportListener>();
    const double ours =
        Seconds([&] { CReportRun(job, database.Database(), workers, listener, stop).Run(); });
    if (!listener->Errors().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(listener->Errors().join("\n")));
        return 1;
    }

    // The engine lets one process at a time have the file.
    database.Release();
    const QString script = env.root() + "/report.sql";
    {
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("select * from sp_report('2026-01-01 00:00:00', '2026-04-10 23:59:59');\n");
    }
    double isql = 0;
    double xsltproc = 0;
    if (!RunTool("isql-fb", {"-user", "SYSDBA", "-q", "-i", script,
                             QString::fromStdString(database.Path())}) ||
        !RunTool("xsltproc", {"--version"}))
        return 1;
    isql = Seconds([&] {
        RunTool("isql-fb",
                {"-user", "SYSDBA", "-q", "-i", script, QString::fromStdString(database.Path())});
    });
    QStringList parameters;
    for (const auto& [name, value] : {std::pair{"RepTitle", job.title},
                                      {"RepDateTime", QString("01.06.2026 12:00:00")},
                                      {"RepDateFrom", QString("01.01.2026.")},
                                      {"RepDateTo", QString("10.04.2026.")},
                                      {"ColumnSN", job.texts.columnSN},
                                      {"ColumnCategory", job.texts.columnCategory},
                                      {"ColumnUnit", job.texts.columnUnit},
                                      {"ColumnTerminal", job.texts.columnTerminal},
                                      {"ColumnTime", job.texts.columnTime},
                                      {"ColumnDelta", job.texts.columnDelta},
                                      {"ColumnDeparture", job.texts.columnDeparture},
                                      {"ColumnArrival", job.texts.columnArrival}})
        parameters << "--stringparam" << name << value;
    xsltproc = Seconds([&] {
        RunTool("xsltproc", parameters + QStringList{job.params.StylesheetPath, xml});
    });
    std::printf("report: %d rows, %lld bytes of HTML\n", rows,
                static_cast<long long>(listener->Report().size()));
    std::printf("ours %.2f s; isql-fb %.2f s + xsltproc %.2f s = %.2f s; ratio %.2f (goal 1.3)\n",
                ours, isql, xsltproc, isql + xsltproc, ours / (isql + xsltproc));
    if (!PrintLayoutTimes(rpt, xml, rows))
        return 1;

    // Report windows of 10,000 and 100,000 rows as the user sees them.
    CReportWorkers reportWorkers(workers);
    TimeReportWindow(reportWorkers, database.Database(), Job(rpt, 10), kRegistrations / kDays * 10,
                     false);
    TimeReportWindow(reportWorkers, database.Database(), job, kRegistrations, true);
    return 0;
}
