#pragma once

#include "core/FileChoice.h"
#include "platform/db/CDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class CDocUi;
class CLog;

// Stores the registrations of a records file, the month's file that every download appends
// to: each line of exactly 37 characters is one registration. All lines go into one
// transaction; a line the database refuses is skipped, and the count of stored lines is shown
// only once they are committed.
class CRecordsImport {
public:
    using Clock = std::function<QDate()>;

    CRecordsImport(CDocUi& ui, CLog& log, DatabasePtr database, Clock today = {});

    // The file dialog, then the import of the chosen file.
    void Run();

    static FileChoice RecordsChoice();

private:
    void Store(const QStringList& records);

    CDocUi& m_ui;
    CLog& m_log;
    const DatabasePtr m_database;
    const Clock m_today;
};
