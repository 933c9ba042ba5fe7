#pragma once

#include "platform/db/CDatabase.h"

#include <QTemporaryDir>

#include <optional>
#include <string>

// A fresh embedded database file "brisel.db" for one test: in the given folder, or in a
// temporary folder of its own that goes with the object. With the schema it holds every
// table and procedure of the program at version 2.3; otherwise it is empty. The connection
// it makes is open until Release; tests that connect on their own release it first (the
// engine lets one connection per process at a time use the file).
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

    // Deletes the rows of every table of the schema except tbl_version, so that cases of one
    // test can share the file.
    void Clean();

private:
    std::optional<QTemporaryDir> m_folder;
    std::string m_path;
    DatabasePtr m_database;
};
