#pragma once

#include "terminal/RegRecord.h"

#include <QString>
#include <memory>

// One downloaded registration on its way to the registration writer, which owns it.
struct RegMessage {
    std::unique_ptr<RegRecord> record;
    // The reader it came from, taken when the download read the status: the shared status
    // block may be overwritten by another status read before the writer stores the record.
    QString terminalId;
    bool silent = false; // no message boxes
};
