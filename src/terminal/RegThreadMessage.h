#pragma once

#include "terminal/RegMessage.h"

#include <memory>

// The messages of the registration writer's queue.
struct RegThreadMessage {
    enum Id { WM_REG_START, WM_REG_RECORD, WM_REG_END };

    Id id = WM_REG_END;
    int count = 0;                   // WM_REG_START: records announced by the reader
    bool silent = false;             // WM_REG_START
    std::unique_ptr<RegMessage> reg; // WM_REG_RECORD
};
