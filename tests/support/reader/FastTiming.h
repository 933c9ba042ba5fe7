#pragma once

#include "terminal/QT71Timing.h"

// Protocol time-outs for talking to the fake reader: short pauses, and a second for each
// answer, as the reader's thread on a loaded machine may answer a few hundred milliseconds
// late; a test that waits for a missing answer waits that second. The terminal's own are
// tested where they matter.
QT71Timing FastTiming();
