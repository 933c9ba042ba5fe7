#pragma once

#include "core/Terms.h"

#include <QString>

// The status-bar prompt and the tooltip of a command. Both are built anew from the terms each
// time, so they follow the Terms dialog at once.
QString CommandPrompt(unsigned commandId, const Terms& terms);
// At most 79 characters, as much as the tooltip of a toolbar button ever held.
QString CommandToolTip(unsigned commandId, const Terms& terms);
