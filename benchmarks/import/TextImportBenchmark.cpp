// Times the text import of 50,000 distinct holders beside a loop of the same 50,000
// sp_import_category calls through the database layer in one transaction, each on a fresh
// database, and prints both rates and their ratio; the goal is at most 1.15. The reading of
// the file with the media-ID rule alone is timed too: under load the two database runs vary
// more than it costs.

#include "common/TextConversion.h"
#include "import/CImportLineReader.h"
#include "import/CTextImport.h"
#include "import/ImportMediaId.h"
#include "import/ValidFrom.h"
#include "platform/db/CStatement.h"
#include "support/core/CRecordingDocUi.h"
#include "support/db/TestDatabase.h"
#include "support/env/Seconds.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 50000;
constexpr int Rounds = 5;

struct Call {
    std::string id;
    std::string name;
    std::string mediaId;
};

// A fresh database in a folder of its own under the test root.
std::string Folder(const TestEnvironment& env, const QString& name) {
    const QString folder = env.root() + "/" + name;
    QDir().mkpath(folder);
    return folder.toStdString();
}

// Row i: its own ID, name and medium in the 8-digit short form.
QString Row(int i) {
    return QString::asprintf("C%05d,Holder number %d,%08X", i, i, 0x10000000u + unsigned(i));
}

TextImportParams Params(const QString& path) {
    TextImportParams params;
    params.filePath = path;
    params.idField = 0;
    params.nameField = 1;
    params.mediaIdField = 2;
    params.validFromDate = CDateTimeValue::FromQDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    params.validFromTime = CDateTimeValue::FromQDateTime(QDateTime(QDate(1899, 12, 30), QTime()));
    return params;
}

// The calls the import makes, with every text ready before the clock starts.
std::vector<Call> Calls() {
    std::vector<Call> calls;
    calls.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        const QStringList fields = Row(i).split(u',');
        calls.push_back({ToUtf8(fields[0]), ToUtf8(fields[1]),
                         ToUtf8(*ImportMediaId(fields[2], MediaType::IButton))});
    }
    return calls;
}

double Loop(const TestEnvironment& env, int round, const std::vector<Call>& calls,
            const CTimestamp& validFrom) {
    TestDatabase database(TestDatabase::Content::Schema, Folder(env, QString("loop%1").arg(round)));
    return Seconds([&] {
        const TransactionPtr transaction = CTransaction::Make(database.Database());
        transaction->Start();
        const StatementPtr statement = CStatement::Make(transaction);
        statement->Prepare("execute procedure sp_import_category( ?, ?, ?, ? )");
        std::int32_t result = 0;
        for (const Call& call : calls) {
            statement->Set(1, call.id);
            statement->Set(2, call.name);
            statement->Set(3, call.mediaId);
            statement->Set(4, validFrom);
            statement->Execute();
            statement->Get("result", result);
        }
        transaction->Commit();
    });
}

double Import(const TestEnvironment& env, int round, const TextImportParams& params,
              QString& totals) {
    TestDatabase database(TestDatabase::Content::Schema,
                          Folder(env, QString("import%1").arg(round)));
    CRecordingDocUi ui;
    const double seconds = Seconds(
        [&] { CTextImport(ui, database.Database()).Run(ImportTarget::Categories, params); });
    totals = ui.Events().join(" / ");
    return seconds;
}

// What the import does besides the calls: every line read, split and its medium completed.
double Reading(const TextImportParams& params) {
    return Seconds([&] {
        CImportLineReader reader;
        reader.Open(params.filePath);
        QString line;
        std::size_t bytes = 0;
        while (reader.Next(line)) {
            const QStringList fields = line.split(u',');
            bytes += ToUtf8(fields.value(params.idField)).size() +
                     ToUtf8(fields.value(params.nameField)).size() +
                     ImportMediaId(fields.value(params.mediaIdField), params.mediaType)->size();
        }
        if (bytes == 0)
            std::printf("nothing read\n");
    });
}

} // namespace

int main() {
    TestEnvironment env;
    const QString path = env.root() + "/holders.csv";
    QByteArray file;
    for (int i = 0; i < Rows; ++i)
        file += Row(i).toUtf8() + "\r\n";
    WriteFileBytes(path, file);
    const TextImportParams params = Params(path);
    const std::vector<Call> calls = Calls();
    const CTimestamp validFrom = ValidFrom(params.validFromDate, params.validFromTime);

    // Alternating rounds on fresh databases; the best of each.
    double loop = 1e9;
    double import = 1e9;
    double reading = 1e9;
    QString totals;
    for (int round = 0; round < Rounds; ++round) {
        loop = std::min(loop, Loop(env, round, calls, validFrom));
        import = std::min(import, Import(env, round, params, totals));
        reading = std::min(reading, Reading(params));
    }
    std::printf("import: %d rows in %.2f s, %.0f rows/s (%s)\n", Rows, import, Rows / import,
                qPrintable(QString(totals).replace('\n', ' ')));
    std::printf("loop:   %d calls in %.2f s, %.0f calls/s\n", Rows, loop, Rows / loop);
    std::printf("reading and media rule alone: %.3f s, %.1f %% of the loop\n", reading,
                100 * reading / loop);
    std::printf("ratio:  %.3f (goal at most 1.15)\n", import / loop);
    return 0;
}
