// Times the export of 10,000 registrations to ZentraReports on a PostgreSQL server of its own
// beside psql running the same 10,000 procedure calls in one transaction from a file, and
// prints both times and their ratio. The goal is at most 1.5.

#include "export/ZRCallValues.h"
#include "export/ZRDownloadSettings.h"
#include "export/ZRExport.h"
#include "platform/db/CStatement.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/export/ZentraReportsTestDatabase.h"
#include "support/pg/PgTestServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// FillBrisel stores the source registrations once, and PsqlScript writes the matching calls from
// the same UserMedium and UserTime, so both sides send the same data. Each round then gives the
// export and psql a new database on the benchmark's Server and times them one after the other.
// Received counts what arrived, and a wrong count ends the program with code 1 before any result
// is printed. Only the shortest time of each side goes into the ratio.
constexpr int Registrations = 10000;
constexpr int Rounds = 3;
constexpr char Reader[] = "0001";
constexpr char Break[] = "5A00000000B00001";

// A PostgreSQL server of the benchmark's own, started and stopped by the test suite's script.
class Server {
public:
    // The script gets the path of the state file, and after the start that file holds the server's
    // folder, which the connection strings are built from.
    explicit Server(const QString& state) : m_state(state) {
        Script("start");
        QFile file(state);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the server did not start");
        m_folder = QString::fromUtf8(file.readAll()).trimmed();
    }
    ~Server() { Script("stop"); }

    const QString& Folder() const { return m_folder; }

    QString ConnectionString(const QString& database) const {
        return PgTestServer::ConnectionString(m_folder, database);
    }

    // A new database with ZentraReports' table and procedure.
    QString MakeZentraReports(const QString& name) const {
        // A database cannot be created over a connection to itself, so this goes through the
        // postgres database. The name is not quoted, so PostgreSQL folds it to lower case; a name
        // with capitals would not be found by the next call.
        Run("postgres", {"CREATE DATABASE " + name});
        Run(name, ZentraReportsTestDatabase::Schema());
        return name;
    }

    // Each call has a connection of its own. The statement is declared after the connection, so it
    // is destroyed before it.
    void Run(const QString& database, const QStringList& statements) const {
        COdbcConnection connection;
        connection.Open(ConnectionString(database));
        COdbcStatement statement(connection);
        for (const QString& sql : statements)
            statement.Execute(sql);
    }

    int Received(const QString& database) const {
        COdbcConnection connection;
        connection.Open(ConnectionString(database));
        COdbcStatement query(connection);
        query.Execute("SELECT count(*) FROM received");
        query.Fetch();
        return query.Text(1).value_or("0").toInt();
    }

private:
    void Script(const char* action) const {
        // The call waits for the script. QProcess returns a negative code when bash cannot start
        // or crashes, so that throws as well.
        const int exit = QProcess::execute(
            "bash", {BRISEL_SOURCE_DIR "/tests/support/pg/pg_server.sh", action, m_state});
        if (exit != 0)
            throw std::runtime_error(std::string("pg_server.sh ") + action + " failed");
    }

    QString m_state;
    QString m_folder;
};

double Seconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Steps of two minutes leave the odd minutes free for the action medium. The last one, i = 9999,
// is 1,199,880 s after the start: 2024-01-14 21:18:00.
CTimestamp UserTime(int i) {
    const QDateTime time = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(120 * i);
    return CTimestamp(time.date().year(), time.date().month(), time.date().day(),
                      time.time().hour(), time.time().minute(), time.time().second());
}

QString UserMedium(int i) {
    // Six digits, eight hex digits and two digits make 16. For i = 9999 the result is
    // 4E00001000270F01.
    return QString::asprintf("4E0000%08X01", 0x10000000u + unsigned(i));
}

// Each registration of a user, then one of the action medium a minute later, in one
// transaction.
void FillBrisel(TestDatabase& brisel) {
    // Terminal 7 and action 3 appear again as numbers in PsqlScript. Change them in both places,
    // or the two sides no longer send the same calls.
    brisel.Execute("execute procedure sp_add_term( ?, ? ) ", {Reader, "Gate"});
    brisel.Execute("execute procedure sp_add_term_zr( ?, ? )", {Reader, "7"});
    brisel.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                   {Break, "2023-01-01 00:00:00", "3", "Break"});
    const TransactionPtr transaction = CTransaction::Make(brisel.Database());
    transaction->Start();
    const StatementPtr add = CStatement::Make(transaction);
    add->Prepare("execute procedure sp_add_reg( ?, ?, ? )");
    // This stores 20,000 rows, two for each of the 10,000 calls that the export is expected to
    // make.
    for (int i = 0; i < Registrations; ++i) {
        const CTimestamp user = UserTime(i);
        add->Set(1, user);
        add->Set(2, UserMedium(i).toStdString());
        add->Set(3, std::string(Reader));
        add->Execute();
        // User times have even minutes, so adding one gives 59 at most and never has to carry into
        // the hour. Parameter 3 is not set again and keeps the reader from the first call.
        add->Set(1, CTimestamp(user.Year(), user.Month(), user.Day(), user.Hours(),
                               user.Minutes() + 1, user.Seconds()));
        add->Set(2, std::string(Break));
        add->Execute();
    }
    transaction->Commit();
}

// The same calls as SQL for psql, in one transaction.
QByteArray PsqlScript() {
    QByteArray script = "BEGIN;\n";
    for (int i = 0; i < Registrations; ++i) {
        const ZRCallValues values = *ZRCallValues::Make(UserMedium(i), UserTime(i), 7, 3);
        // The first arg call fills %1 to %4 in one pass, and the two after it take the lowest
        // places left, %5 and %6. The first four values are quoted as text, the last two go in as
        // numbers.
        script += QString("SELECT spMorvexReg('%1', '%2', '%3', '%4', %5, %6);\n")
                      .arg(values.medium, values.date, values.minute, values.constant)
                      .arg(values.terminal)
                      .arg(values.action)
                      .toUtf8();
    }
    return script + "COMMIT;\n";
}

} // namespace

int main() {
    TestEnvironment env;
    // Declared after env, so it is destroyed first, and the stop script still finds the state file
    // under the test root.
    const Server server(env.root() + "/server");
    TestDatabase brisel;
    FillBrisel(brisel);
    const QString scriptPath = env.root() + "/calls.sql";
    WriteFileBytes(scriptPath, PsqlScript());
    ZRDownloadSettings settings;
    // The range covers the whole of 2024, while the registrations end on 14 January, so none is
    // left out by its date.
    settings.dateFrom = settings.timeFrom =
        CDateTimeValue::FromQDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    settings.dateTo = settings.timeTo =
        CDateTimeValue::FromQDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));

    // Alternating rounds on fresh databases; the best of each.
    double exported = 1e9;
    double psql = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        // The server stays up between rounds, so each round needs a new name; creating an existing
        // database would fail.
        const QString exportDatabase = server.MakeZentraReports(QString("zr_export_%1").arg(round));
        settings.connectionString = server.ConnectionString(exportDatabase);
        ZRExportResult result;
        // Every round exports from the same source database, so the count check below also
        // requires that an earlier export leaves the registrations to be exported again.
        exported =
            std::min(exported, Seconds([&] { result = RunZRExport(brisel.Database(), settings); }));
        if (!result.Succeeded() || result.count != Registrations ||
            server.Received(exportDatabase) != Registrations) {
            std::fprintf(stderr, "the export failed: %s\n", qPrintable(result.failure));
            return 1;
        }

        const QString psqlDatabase = server.MakeZentraReports(QString("zr_psql_%1").arg(round));
        int exit = 0;
        // The time includes starting psql and connecting. -X skips the user's startup file,
        // ON_ERROR_STOP turns an SQL error into a non-zero exit code, and -o keeps the result rows
        // of the SELECTs off the terminal.
        psql = std::min(psql, Seconds([&] {
                            exit = QProcess::execute("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1",
                                                              "-h", server.Folder(), "-p", "5432",
                                                              "-U", "postgres", "-d", psqlDatabase,
                                                              "-o", "/dev/null", "-f", scriptPath});
                        }));
        if (exit != 0 || server.Received(psqlDatabase) != Registrations) {
            std::fprintf(stderr, "psql failed\n");
            return 1;
        }
    }
    std::printf("export: %d registrations in %.2f s, %.0f calls/s\n", Registrations, exported,
                Registrations / exported);
    std::printf("psql:   %d calls in %.2f s, %.0f calls/s\n", Registrations, psql,
                Registrations / psql);
    // The two best times may come from different rounds. An export of 1.5 s beside 1.2 s for psql
    // gives 1.250.
    std::printf("ratio:  %.3f (goal at most 1.5)\n", exported / psql);
    return 0;
}
