#pragma once

#include "terminal/QT71Timing.h"

// Protocol time-outs for talking to the fake reader, which answers at once: a test that
// waits for a missing answer waits a fraction of a second. The terminal's own are tested
// where they matter.
QT71Timing FastTiming();
