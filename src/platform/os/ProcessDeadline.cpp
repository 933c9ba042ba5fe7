/*
 * Sleeps on a detached thread and then calls _exit, so the caller continues at once.
 */
#include "platform/os/ProcessDeadline.h"

#include <thread>
#include <unistd.h>

void EndProcessAfter(std::chrono::milliseconds delay, int status) {
    std::thread([delay, status] {
        std::this_thread::sleep_for(delay);
        _exit(status);
    }).detach();
}
