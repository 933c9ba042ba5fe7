#pragma once

#include <functional>

// How a program on the embedded engine ends when exit() is called from anywhere, as Qt does
// from inside its event loop when the X server goes away. The engine's libraries shut it down
// from their own exit handlers, and that shutdown can spin for minutes with a connection still
// attached, holding the engine's lock folder against every other process of the machine. Once
// a program has taken the end over, an exit() runs the program's last work, shuts the engine
// down and ends the process at once with exit's status, within ProcessEndLimit, without the
// handlers of the libraries (they would meet threads that still run).
namespace EngineExit {

// For the programs, at their start, on the thread that runs the windows: an exit() on it does
// the last work before any object is destroyed. Before it, and in tests, exit() runs as usual.
void TakeOver();
// Work that ends what still uses the database, for an exit() that comes before the program's
// own end; each call replaces the one before, an empty one clears it.
void SetLastWork(std::function<void()> work);

// For the layer, after each attach: the engine's libraries are loaded by then, and the exit
// handler goes in after theirs, so that it runs first.
void EngineLoaded();

} // namespace EngineExit
