#pragma once

#include "core/CTerminalReporter.h"

#include <QIcon>

// The program's icons by the ids the windows know them by: 128 the program, 138 reader
// idle, 140 busy, 141 error, and the command ids of the toolbar buttons (32776 Status,
// 32785 Serial port, 32775 Set time, 32781 Download, 32782 Stop, 32784 Clear, 32792 Create
// report, 32790 Readers, 32789 Units, 32788 Categories). An unknown id gives a null icon.
QIcon BriselIcon(int id);

QIcon ReaderStateIcon(ReaderState state);
