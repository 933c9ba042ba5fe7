#pragma once

#include "platform/db/CDatabase.h"

#include <cstdint>

// The schema version a database holds in tbl_version.
struct DatabaseVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;

    // The one version this program works with.
    bool IsSupported() const { return major == 2 && minor == 3; }

    // Read in a transaction of its own on a connected database; an empty table is a
    // CDbException like any failure of the engine.
    static DatabaseVersion Read(const DatabasePtr& database);
};
