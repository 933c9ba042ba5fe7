// Times the import of 50,000 holders from a PostgreSQL table beside a loop that fetches the
// same rows through the ODBC layer and makes the same sp_import_category calls through the
// database layer in one transaction, each on a fresh database, and prints both rates and
// their ratio; the goal is at most 1.15. The progress texts, all the run does besides the
// loop's work, are timed alone too: under load the two runs vary more than they cost. Starts
// the suite's PostgreSQL server unless a test run has it going.

#include "common/TextConversion.h"
#include "import/CDbImport.h"
#include "import/ImportMediaId.h"
#include "import/ValidFrom.h"
#include "platform/db/CStatement.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "resources/Texts.h"
#include "support/core/CRecordingDocUi.h"
#include "support/db/TestDatabase.h"
#include "support/env/Seconds.h"
#include "support/env/TestEnvironment.h"
#include "support/import/CRecordingImportUi.h"
#include "support/pg/PgTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int Rows = 50000;
constexpr int Rounds = 5;

// The suite's server for the length of the benchmark, when no test run has started it.
class Server {
public:
    Server() : m_started(!QFile::exists(BRISEL_PG_STATE)) {
        if (m_started)
            Script("start");
    }
    ~Server() {
        if (m_started)
            Script("stop");
    }

private:
    static void Script(const char* action) {
        QProcess::execute("bash", {BRISEL_PG_SCRIPT, action, BRISEL_PG_STATE});
    }
    const bool m_started;
};

std::string Folder(const TestEnvironment& env, const QString& name) {
    const QString folder = env.root() + "/" + name;
    QDir().mkpath(folder);
    return folder.toStdString();
}

DbImportParams Params(const QString& connectionString) {
    DbImportParams params;
    params.connectionString = connectionString;
    params.table = "holders";
    params.idColumn = "id";
    params.nameColumn = "name";
    params.mediaIdColumn = "media";
    params.validFromDate = CDateTimeValue::FromQDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    params.validFromTime = CDateTimeValue::FromQDateTime(QDateTime(QDate(1899, 12, 30), QTime()));
    return params;
}

// The same rows fetched the same way, then the same calls, on a fresh database.
double Loop(const TestEnvironment& env, int round, const DbImportParams& params) {
    TestDatabase database(TestDatabase::Content::Schema, Folder(env, QString("loop%1").arg(round)));
    const CTimestamp validFrom = ValidFrom(params.validFromDate, params.validFromTime);
    return Seconds([&] {
        struct Row {
            QString id;
            QString name;
            std::optional<QString> media;
        };
        std::vector<Row> rows;
        {
            COdbcConnection source;
            source.Open(params.connectionString);
            COdbcStatement query(source);
            query.Execute("SELECT id, media, name FROM holders");
            while (query.Fetch()) {
                Row& row = rows.emplace_back();
                row.id = query.Text(1).value_or(QString());
                row.media = query.Text(2);
                row.name = query.Text(3).value_or(QString());
            }
        }
        const TransactionPtr transaction = CTransaction::Make(database.Database());
        transaction->Start();
        const StatementPtr statement = CStatement::Make(transaction);
        statement->Prepare("execute procedure sp_import_category( ?, ?, ?, ? )");
        std::int32_t result = 0;
        for (const Row& row : rows) {
            statement->Set(1, ToUtf8(row.id));
            statement->Set(2, ToUtf8(row.name));
            statement->Set(3, ToUtf8(*ImportMediaId(*row.media, MediaType::IButton)));
            statement->Set(4, validFrom);
            statement->Execute();
            statement->Get("result", result);
        }
        transaction->Commit();
    });
}

double Import(const TestEnvironment& env, int round, const DbImportParams& params,
              QString& totals) {
    TestDatabase database(TestDatabase::Content::Schema,
                          Folder(env, QString("import%1").arg(round)));
    CRecordingDocUi ui;
    CRecordingImportUi importUi;
    const double seconds = Seconds([&] {
        CDbImport(ui, importUi, database.Database()).Run(ImportTarget::Categories, params);
    });
    totals = ui.Events().join(" / ");
    return seconds;
}

// A progress text for every row, as the run shows them.
double Progress() {
    CRecordingImportUi ui;
    const QString label = QStringLiteral("Importing categories");
    return Seconds([&] {
        for (int number = 1; number <= Rows; ++number)
            ui.ShowProgressBox(FormatText(QStringLiteral("%s: %d/%d"), {label, number, Rows}));
    });
}

} // namespace

int main() {
    TestEnvironment env;
    const Server server;
    PgTestDatabase source;
    source.Execute({"CREATE TABLE holders (id VARCHAR(20), name VARCHAR(60), media VARCHAR(16))",
                    QString("INSERT INTO holders SELECT 'C' || lpad(i::text, 5, '0'), "
                            "'Holder number ' || i, upper(lpad(to_hex(268435456 + i), 8, '0')) "
                            "FROM generate_series(0, %1) AS i")
                        .arg(Rows - 1)});
    const DbImportParams params = Params(source.ConnectionString());

    // Rounds on fresh databases; the best of each.
    double loop = 1e9;
    double import = 1e9;
    double progress = 1e9;
    QString totals;
    for (int round = 0; round < Rounds; ++round) {
        // Each goes first in every other round, so that neither gains from the other's caches.
        if (round % 2 == 0)
            loop = std::min(loop, Loop(env, round, params));
        import = std::min(import, Import(env, round, params, totals));
        if (round % 2 == 1)
            loop = std::min(loop, Loop(env, round, params));
        progress = std::min(progress, Progress());
    }
    std::printf("import: %d rows in %.2f s, %.0f rows/s (%s)\n", Rows, import, Rows / import,
                qPrintable(QString(totals).replace('\n', ' ')));
    std::printf("loop:   %d rows in %.2f s, %.0f rows/s\n", Rows, loop, Rows / loop);
    std::printf("progress texts alone: %.3f s, %.1f %% of the loop\n", progress,
                100 * progress / loop);
    std::printf("ratio:  %.3f (goal at most 1.15)\n", import / loop);
    return 0;
}
