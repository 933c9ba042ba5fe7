#pragma once

#include "core/CTerminalReporter.h"

#include <QString>

// The one message that tells how an import ended, shown once its run is over.
struct ImportMessage {
    QString text;
    MessageIcon icon = MessageIcon::None;
};
