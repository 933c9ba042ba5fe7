#pragma once

#include "core/FileChoice.h"
#include "platform/db/CDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <string>

class CDatabaseWorkers;
class CDocUi;
class CLog;

// Backup of the whole database into a password-protected archive, and restore from one. The
// archive holds the engine's backup file as its one entry "backup.tmp". A restore is made
// into a new file and checked before it takes the database's place, so a bad archive or a
// failing engine never costs the database. The shared connection is connected again at the
// end of each command, whatever happened.
class CDatabaseBackup {
public:
    using Clock = std::function<QDateTime()>;

    // The built-in value of the setting "BackupPassword".
    static const char* const DefaultPassword;

    CDatabaseBackup(CDocUi& ui, CLog& log, DatabasePtr database, QString appFolder,
                    CDatabaseWorkers& workers, Clock clock = {});

    // An end of the process stops either within a second, without a message: the database
    // stays as it was and the work files go.
    void Backup();
    void Restore();

    // The work files a killed backup or restore left: at the start, before anybody could
    // have begun another.
    static void RemoveLeftovers(const QString& appFolder, const std::string& databasePath);

    // The dialogs' requests; the backup proposes a name with the moment given.
    static FileChoice BackupChoice(const QDateTime& now);
    static FileChoice RestoreChoice();

private:
    // Runs the step; a failure is shown and gives false.
    bool Attempt(const std::function<void()>& step);
    void Reconnect();
    std::string IntermediatePath() const;

    CDocUi& m_ui;
    CLog& m_log;
    const DatabasePtr m_database;
    const QString m_appFolder;
    CDatabaseWorkers& m_workers;
    const Clock m_clock;
};
