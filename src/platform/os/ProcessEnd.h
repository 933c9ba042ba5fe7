#pragma once

// Takes the end of the process where it is asked for (a termination signal, the display
// gone), on any thread but never in a signal handler: the limit runs from now and every run
// is asked to stop, whatever the window's thread is doing. The window's thread ends the
// program in order once it is free again.
void BeginProcessEnd();
