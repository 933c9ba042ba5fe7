#pragma once

#include <QString>

class SettingsFile;

// The password both programs connect to brisel.db with: "DbPassword" of the section
// "Settings" that an administrator may set, "quillbox" when it is missing.
QString ReadDatabasePassword(const SettingsFile& file);
