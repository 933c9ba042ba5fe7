#pragma once

#include "app/RememberedImport.h"
#include "platform/db/CDatabase.h"

#include <QString>
#include <mutex>

class CDatabaseWorkers;
class Settings;
struct Terms;

// What the document works with besides its windows, given once when it is made: the shared
// connection and the program folder, the terms and the rights in use, the settings store, the
// choices its commands remember for the next time and the locks it shares with its workers.
struct DocContext {
    // The process's own: what the start-up set up in the globals.
    static DocContext OfProcess();

    // Backup and restore reconnect it in place.
    DatabasePtr database;
    // With its trailing "/".
    QString appFolder;
    // The terms dialog changes them while the program runs.
    const Terms& terms;
    bool fullRights;
    Settings& settings;
    // The report workers, which backup and restore wait for.
    CDatabaseWorkers& databaseWorkers;

    // Kept in the settings store when a wizard ends with Finish.
    RememberedImport textImport;
    RememberedImport dbImport;
    QString& reportTitle;

    // One whole terminal operation on the serial port.
    std::recursive_mutex& portLock;
    // The registration writer's transaction; taken before exportLock, never after.
    std::recursive_mutex& regStoreLock;
    // One export at a time.
    std::recursive_mutex& exportLock;
};
