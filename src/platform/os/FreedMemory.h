#pragma once

// Gives the memory the process has freed back to the system, so that a large piece of work
// that is over no longer counts in the process's size.
void ReturnFreedMemory();
