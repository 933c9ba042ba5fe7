#pragma once

#include <chrono>

// How long the end of a program may take once it has begun (a signal, an exit() from a
// library): the session that ends it waits a few seconds only.
inline constexpr std::chrono::milliseconds ProcessEndLimit{3000};

// Ends the process with `status` once `delay` has passed, whatever it is doing then: the last
// resort that keeps an end from waiting for ever on a thread or a library that does not return.
// Nothing runs at that moment, neither exit handlers nor destructors.
void EndProcessAfter(std::chrono::milliseconds delay, int status);

// EndProcessAfter(ProcessEndLimit, status) at the first call only: the limit runs from the
// moment the end began, however many ways it comes in afterwards.
void ArmProcessEndLimit(int status);
