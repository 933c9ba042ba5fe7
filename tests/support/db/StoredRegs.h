#pragma once

#include "platform/db/CDatabase.h"

#include <string>
#include <vector>

// One registration as stored in tbl_reg.
struct StoredReg {
    std::string mediaId;
    std::string terminalId;
    int year, month, day, hour, minute, second;
    int totaliser;
    bool operator==(const StoredReg&) const = default;
};

// Every stored registration, by time and medium.
std::vector<StoredReg> StoredRegs(const DatabasePtr& database);
int StoredRegCount(const DatabasePtr& database);
