#pragma once

// Process-wide state of Brisel, set up at start-up and read by every subsystem.

#include "core/CDateTimeValue.h"
#include "core/Terms.h"
#include "platform/db/CDatabase.h"

#include <QString>
#include <cstdint>
#include <mutex>

// The one connection to the database; backup and restore disconnect and reconnect it.
extern DatabasePtr theDatabase;

// Folder of the running program with its trailing "/".
extern QString AppFolder;
// AppFolder + "brisel.db".
extern QString DatabasePath;
// "English" selects the _EN keys of the terms, anything else the _SR keys.
extern QString LanguageName;

// The terms of the language in use.
extern Terms theTerms;

extern QString ReportTitle;
extern QString LastImportFile;
extern QString LastImportConnStr;

// Valid-from date and time proposed by the last text-file and database imports.
extern CDateTimeValue LastFileImportDate;
extern CDateTimeValue LastFileImportTime;
extern CDateTimeValue LastDbImportDate;
extern CDateTimeValue LastDbImportTime;

// Set once at start-up when the application password was confirmed.
extern bool FullRights;
// Salted hash of the application password as stored in "Param1"; empty when none is set.
extern QString PasswordHash;

extern std::int32_t DbVersionMajor;
extern std::int32_t DbVersionMinor;

// One whole terminal operation on the serial port.
extern std::recursive_mutex PortLock;
// The registration writer's transaction and statement. Taken before ExportLock, never after.
extern std::recursive_mutex RegStoreLock;
// One export at a time.
extern std::recursive_mutex ExportLock;
