#include "platform/os/ProcessDeadline.h"

#include <atomic>
#include <thread>
#include <unistd.h>

void EndProcessAfter(std::chrono::milliseconds delay, int status) {
    std::thread([delay, status] {
        std::this_thread::sleep_for(delay);
        _exit(status);
    }).detach();
}

void ArmProcessEndLimit(int status) {
    static std::atomic<bool> armed{false};
    if (!armed.exchange(true))
        EndProcessAfter(ProcessEndLimit, status);
}
