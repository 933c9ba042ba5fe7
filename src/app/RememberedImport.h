#pragma once

#include "core/CDateTimeValue.h"

#include <QString>

class Settings;

// The choices an import wizard starts from and keeps when it ends with Finish: the process's
// own, for the text or for the database imports, with the settings they are kept under.
struct RememberedImport {
    struct Keys {
        const char* source;
        const char* validFromDate;
        const char* validFromTime;
    };

    static RememberedImport OfTextImports();
    static RememberedImport OfDbImports();

    // No choice stored yet proposes no source, valid from midnight of today.
    void Load(Settings& settings) const;
    void Save(Settings& settings) const;

    QString& source; // the file or the connection string
    CDateTimeValue& validFromDate;
    CDateTimeValue& validFromTime;
    const Keys& keys;
};
