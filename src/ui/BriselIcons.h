#pragma once

#include "core/CTerminalReporter.h"

#include <QIcon>

// The program's icons by the ids the windows know them by: 128 the program, 138 reader
// idle, 140 busy, 141 error, and the command ids of the toolbar buttons (core/CommandIds.h).
// An unknown id gives a null icon.
QIcon BriselIcon(int id);

QIcon ReaderStateIcon(ReaderState state);
