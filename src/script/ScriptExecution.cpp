#include "script/ScriptExecution.h"

#include "common/CTextTokenizer.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/os/CRepeatedStopOnEndRequest.h"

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

void RollBack(CTransaction& transaction) {
    try {
        transaction.Rollback();
    } catch (const CDbException&) {
        // What stopped the statement is the one to report.
    }
}

// False when the end of the process came before the commit: the work is rolled back.
bool ExecuteStatement(const DatabasePtr& database, const std::string& sql) {
    const TransactionPtr transaction = CTransaction::Make(database);
    const StatementPtr statement = CStatement::Make(transaction);
    transaction->Start();
    try {
        statement->ExecuteImmediate(sql);
        if (EndRequest::Requested()) {
            RollBack(*transaction);
            return false;
        }
        transaction->Commit();
    } catch (const CDbException&) {
        RollBack(*transaction);
        throw;
    }
    return true;
}

ScriptOutcome Ended() {
    return {false, {}, true};
}

} // namespace

ScriptOutcome ExecuteScript(const DatabasePtr& database, std::string_view script) {
    CTextTokenizer<std::string> tokenizer(std::string(script.substr(0, script.find('\0'))), "^");
    // The script runs on the window's thread; the end is asked for on another one.
    const CRepeatedStopOnEndRequest cancel([database] { database->Cancel(); });
    try {
        std::string token;
        while (tokenizer.Next(token)) {
            const std::string_view sql = Trimmed(token);
            if (EndRequest::Requested())
                return Ended();
            if (!sql.empty() && !ExecuteStatement(database, std::string(sql)))
                return Ended();
        }
    } catch (const CDbException& error) {
        // The engine's "operation was cancelled" when the end cancelled the statement.
        if (EndRequest::Requested())
            return Ended();
        return {false, error.what()};
    }
    return {};
}

ScriptOutcome ExecuteScript(const std::string& databasePath, const std::string& password,
                            std::string_view script) {
    if (EndRequest::Requested())
        return Ended();
    const DatabasePtr database = CDatabase::Make(databasePath, password);
    try {
        database->Connect();
    } catch (const CDbException& error) {
        return {false, error.what()};
    }
    return ExecuteScript(database, script);
}
