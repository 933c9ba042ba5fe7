// Starts like the program does: ends at once, silently, when another instance holds the lock.
// With "hold" it keeps the lock until its standard input closes.
#include "platform/os/InstanceLock.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    InstanceLock lock;
    const InstanceLock::Result result = lock.Acquire();
    if (result == InstanceLock::Result::HeldElsewhere)
        return 3;
    if (argc > 1 && std::strcmp(argv[1], "hold") == 0) {
        std::puts("holding");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
    }
    return result == InstanceLock::Result::Acquired ? 0 : 4;
}
