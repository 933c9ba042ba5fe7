#pragma once

#include "platform/db/CTimestamp.h"

#include <QString>

#include <cstdint>

// A medium that stands for a ZentraReports action from a moment on: a registration of it is
// the action with that code (0 to 14) and name.
struct ZRAction {
    CTimestamp validFrom;
    QString mediaId;
    std::int32_t code = 0;
    QString name;

    friend bool operator==(const ZRAction&, const ZRAction&) = default;
};
