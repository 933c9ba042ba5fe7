#include "import/CRecordsImport.h"

#include "common/CTextTokenizer.h"
#include "common/RegularFile.h"
#include "common/TextConversion.h"
#include "core/CDocUi.h"
#include "core/CDocWaitCursor.h"
#include "core/CImportProgress.h"
#include "core/CLog.h"
#include "core/CoreTexts.h"
#include "import/FileErrorText.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "resources/Texts.h"
#include "terminal/AddRegCall.h"
#include "terminal/QT71Wire.h"

#include <QFile>

namespace {

// The record's 32 characters, a blank and the terminal ID.
constexpr qsizetype kLineLength = 37;
constexpr qsizetype kTerminalIdLength = 4;

// The lines of registrations; blank lines and lines of another length give none.
QStringList RecordLines(const QString& text) {
    QStringList records;
    CTextTokenizer<QString> lines(text, QStringLiteral("\r\n"));
    QString line;
    while (lines.Next(line))
        if (line.size() == kLineLength)
            records << line;
    return records;
}

// The procedure passes over a registration that is stored already, in the database of any
// earlier build too: what a run stored is what the table gained in its transaction.
int StoredRegistrations(const TransactionPtr& transaction) {
    const StatementPtr count = CStatement::Make(transaction);
    count->Prepare("select count(*) from tbl_reg");
    count->Execute();
    count->Fetch();
    std::int32_t rows = 0;
    count->Get(1, rows);
    return rows;
}

} // namespace

CRecordsImport::CRecordsImport(CDocUi& ui, CLog& log, DatabasePtr database, Clock today)
    : m_ui(ui), m_log(log), m_database(std::move(database)),
      m_today(today ? std::move(today) : [] { return QDate::currentDate(); }) {}

FileChoice CRecordsImport::RecordsChoice() {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Open;
    choice.filters = {QStringLiteral("Brisel Reg (*.txt *.TXT)"), QStringLiteral("All (*)")};
    return choice;
}

void CRecordsImport::Run() {
    const QString path = m_ui.ChooseFile(RecordsChoice());
    if (path.isEmpty())
        return;
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, reason)) {
        m_ui.ShowMessage(FileErrorText(path, reason), MessageIcon::Error);
        return;
    }
    if (file.size() == 0) {
        m_ui.ShowMessage(LoadString(CoreTexts::NoRecordsInFile), MessageIcon::Information);
        return;
    }
    m_log.Write("IMPORT " + path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_ui.ShowMessage(FileErrorText(path, file.errorString()), MessageIcon::Error);
        return;
    }
    file.close();
    Store(RecordLines(ToWide(std::string_view(bytes.constData(), bytes.size()))));
}

void CRecordsImport::Store(const QStringList& records) {
    CImportProgress progress(m_ui, records.size());
    const CDocWaitCursor wait(m_ui);
    // Made for this run only: a backup or restore in between closes the connection.
    TransactionPtr transaction;
    StatementPtr statement;
    int before = 0;
    try {
        transaction = CTransaction::Make(m_database);
        transaction->Start();
        statement = CStatement::Make(transaction);
        statement->Prepare(AddRegCallWithoutTotaliser);
        before = StoredRegistrations(transaction);
    } catch (const CDbException& error) {
        progress.Hide();
        m_ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }

    const int localYear = m_today().year();
    for (const QString& line : records) {
        const RegRecord record = DecodeRecord(line.toLatin1().toStdString(), localYear);
        progress.Step();
        // A date the terminal can't have sent, or a line the procedure refuses, is skipped.
        try {
            BindRegistration(*statement, record, line.right(kTerminalIdLength));
            statement->Execute();
        } catch (const CDbException&) {
        }
    }

    progress.Hide();
    int stored = 0;
    try {
        stored = StoredRegistrations(transaction) - before;
        transaction->Commit();
    } catch (const CDbException& error) {
        m_ui.ShowMessage(ToWide(error.what()), MessageIcon::Error);
        return;
    }
    m_ui.ShowMessage(FormatString(CoreTexts::RecordsImported, stored), MessageIcon::Information);
}
