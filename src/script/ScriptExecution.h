#pragma once

#include "platform/db/CDatabase.h"

#include <string>
#include <string_view>

// How a script run ended: every statement committed, or the text of the failure that
// stopped it (the engine's message, 8-bit as the engine gives it), or the end of the process,
// asked for while it ran.
struct ScriptOutcome {
    bool succeeded = true;
    std::string error;
    bool ended = false;
};

// Runs the script's statements, separated by carets, each trimmed of blanks, tabs, CR and LF
// and executed in a transaction of its own. The text ends at its first NUL. The first failing
// statement is rolled back and stops the run; the statements before it stay committed. An end
// of the process asked for meanwhile stops it too: the statement in hand is cancelled in the
// engine or rolled back, and none after it runs.
ScriptOutcome ExecuteScript(const DatabasePtr& database, std::string_view script);

// The same on its own connection to the database file, closed at the end; a failure to
// connect runs nothing.
ScriptOutcome ExecuteScript(const std::string& databasePath, const std::string& password,
                            std::string_view script);
