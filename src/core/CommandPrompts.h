#pragma once

#include <QString>

// The status-bar prompt and the tooltip of a command. Both are built anew from the current
// terms each time, so they follow the Terms dialog at once.
QString CommandPrompt(unsigned commandId);
// At most 79 characters, as much as the tooltip of a toolbar button ever held.
QString CommandToolTip(unsigned commandId);
