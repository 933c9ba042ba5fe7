/*
 * Defines the shared state with its values before start-up fills it in: no rights, version 0.0.
 */
#include "core/Globals.h"

DatabasePtr theDatabase;

QString AppFolder;
QString DatabasePath;
QString LanguageName;

Terms theTerms;

QString ReportTitle;
QString LastImportFile;
QString LastImportConnStr;

CDateTimeValue LastFileImportDate;
CDateTimeValue LastFileImportTime;
CDateTimeValue LastDbImportDate;
CDateTimeValue LastDbImportTime;

bool FullRights = false;
QString PasswordHash;

std::int32_t DbVersionMajor = 0;
std::int32_t DbVersionMinor = 0;

// Recursive, so a thread already holding one of these may lock it again in a nested call.
std::recursive_mutex PortLock;
std::recursive_mutex RegStoreLock;
std::recursive_mutex ExportLock;
