// Build step: makes a database file from schema scripts when the file is missing. An existing
// file is never touched, so the program folder's data survives every build.
//
//     brisel_makedb <database file> <script>...

#include "platform/db/CDbException.h"
#include "script/ScriptExecution.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool ReadFile(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), {});
    return !file.bad();
}

// Runs the scripts on a new file at `path`; false with the reason in `error`.
bool MakeDatabase(const std::string& path, int scriptCount, char** scripts, std::string& error) {
    try {
        const DatabasePtr database = CDatabase::Make(path);
        database->Create();
        for (int i = 0; i < scriptCount; ++i) {
            std::string text;
            if (!ReadFile(scripts[i], text)) {
                error = std::string("cannot read ") + scripts[i];
                return false;
            }
            const ScriptOutcome outcome = ExecuteScript(database, text);
            if (!outcome.succeeded) {
                error = std::string(scripts[i]) + ": " + outcome.error;
                return false;
            }
        }
        database->Disconnect();
        return true;
    } catch (const CDbException& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <database file> <script>...\n", argv[0]);
        return 2;
    }
    const fs::path target = fs::absolute(argv[1]);
    std::error_code status;
    if (fs::exists(target, status))
        return 0;
    fs::create_directories(target.parent_path(), status);

    // Made under another name and linked into place only when complete, so that a failed
    // build leaves no half-made database and a file that appeared meanwhile is kept.
    const fs::path partial = target.string() + ".partial";
    fs::remove(partial, status);
    std::string error;
    if (!MakeDatabase(partial.string(), argc - 2, argv + 2, error)) {
        std::fprintf(stderr, "%s: %s\n", target.c_str(), error.c_str());
        fs::remove(partial, status);
        return 1;
    }
    const bool placed = link(partial.c_str(), target.c_str()) == 0;
    fs::remove(partial, status);
    if (!placed && !fs::exists(target, status)) {
        std::perror(target.c_str());
        return 1;
    }
    return 0;
}
