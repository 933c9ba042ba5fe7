/*
 * Splits a script at carets and executes the pieces in order, turning the first database exception
 * into an outcome that carries its text. The overload with a path connects first and then hands
 * its database to the other one. Exceptions of other types pass through to the caller.
 */
#include "script/ScriptExecution.h"

#include "common/CTextTokenizer.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"

namespace {

const char* const kWhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // A non-blank character exists here, so the second search cannot fail. For "  ab " first is 2
    // and the last is 3, giving length 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

void ExecuteStatement(const DatabasePtr& database, const std::string& sql) {
    const TransactionPtr transaction = CTransaction::Make(database);
    const StatementPtr statement = CStatement::Make(transaction);
    transaction->Start();
    try {
        statement->ExecuteImmediate(sql);
        // Inside the try, so a failed commit is rolled back and reported like a failed statement.
        transaction->Commit();
    } catch (const CDbException&) {
        try {
            transaction->Rollback();
        } catch (const CDbException&) {
            // The statement's own failure is the one to report.
        }
        throw;
    }
}

} // namespace

ScriptOutcome ExecuteScript(const DatabasePtr& database, std::string_view script) {
    // Without a NUL, find returns npos and substr keeps the whole script.
    CTextTokenizer<std::string> tokenizer(std::string(script.substr(0, script.find('\0'))), "^");
    try {
        std::string token;
        while (tokenizer.Next(token)) {
            const std::string_view sql = Trimmed(token);
            // Skips blank pieces, such as a line break after the last caret.
            if (!sql.empty())
                ExecuteStatement(database, std::string(sql));
        }
    } catch (const CDbException& error) {
        return {false, error.what()};
    }
    return {};
}

ScriptOutcome ExecuteScript(const std::string& databasePath, const std::string& password,
                            std::string_view script) {
    const DatabasePtr database = CDatabase::Make(databasePath, password);
    try {
        database->Connect();
    } catch (const CDbException& error) {
        return {false, error.what()};
    }
    return ExecuteScript(database, script);
}
