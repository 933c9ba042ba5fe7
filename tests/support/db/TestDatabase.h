#pragma once

#include "platform/db/CDatabase.h"

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// A fresh embedded database file "brisel.db" for one test: in the given folder, or in a
// temporary folder of its own that goes with the object. With the schema it holds every
// table and procedure of the program at version 2.3; otherwise it is empty. Its connection
// stays open until Release: further connections of the same process may open the file beside
// it, another process (isql-fb, a program under test) only after Release.
class TestDatabase {
public:
    enum class Content { Schema, Empty };

    explicit TestDatabase(Content content = Content::Schema, const std::string& folder = {});
    ~TestDatabase();

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Path() const { return m_path; }
    // The connection made with the file, connected again when it was released.
    const DatabasePtr& Database();
    void Release();

    // Runs one statement in a transaction of its own and commits it. Parameters are given
    // as text: the engine converts "2026-01-31 08:00:00" to a timestamp.
    using Parameters = std::vector<std::string>;
    void Execute(const std::string& sql, const Parameters& parameters = {});
    // The rows of a select, or the outputs of "execute procedure" as one row. Every value is
    // text: times as "2026-01-31 08:00:00", NULL as "<null>".
    using Rows = std::vector<std::vector<std::string>>;
    Rows Query(const std::string& sql, const Parameters& parameters = {});

    // Registrations stored through the program's procedure, as a download stores them.
    struct Registration {
        std::string terminalId;
        std::string time;
        std::string mediaId;
    };
    void AddRegistrations(const std::vector<Registration>& registrations);

    // Deletes the rows of every table of the schema except tbl_version, so that cases of one
    // test can share the file.
    void Clean();

private:
    std::optional<QTemporaryDir> m_folder;
    std::string m_path;
    DatabasePtr m_database;
};
