#pragma once

#include "support/odbc/TestOdbcSource.h"

#include <QTemporaryDir>

// A SQLite database file in a temporary folder of its own, reached through libsqliteodbc.
class SqliteTestSource : public TestOdbcSource {
public:
    // `fileName` is the database file's name inside the folder.
    explicit SqliteTestSource(const QString& fileName = "source.db");

    QString ConnectionString() const override;
    QString Driver() const override { return "SQLite3"; }
    QString Path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
