#include "platform/db/EngineExit.h"

#include "platform/db/CDatabase.h"
#include "platform/os/ProcessDeadline.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace {

std::mutex theMutex;
bool theTakenOver = false;
bool theEngineLoaded = false;
bool theHandlerIn = false;
std::function<void()> theLastWork;

void RunLastWork() {
    std::function<void()> work;
    {
        std::lock_guard lock(theMutex);
        work = std::exchange(theLastWork, {});
    }
    if (!work)
        return;
    ArmProcessEndLimit(1);
    work();
}

// An exit() destroys the objects of its own thread before any object of static storage
// duration and before any exit handler runs. The exit handler below comes after the objects
// built since it went in (the texts, for one), which the last work and the threads it stops
// still use; on the thread that took the end over, the last work runs here instead, while
// everything is still there.
struct LastWorkOnExit {
    bool armed = false;
    ~LastWorkOnExit() {
        if (armed)
            RunLastWork();
    }
};
thread_local LastWorkOnExit theLastWorkOnExit;

void EndAtExit(int status, void*) {
    ArmProcessEndLimit(status);
    // An exit() on another thread than the one that took the end over.
    RunLastWork();
    CDatabase::ShutdownEngine();
    std::fflush(nullptr);
    _exit(status);
}

// Call with theMutex held.
void PutHandlerInWhenDue() {
    if (!theTakenOver || !theEngineLoaded || theHandlerIn)
        return;
    theHandlerIn = on_exit(&EndAtExit, nullptr) == 0;
}

} // namespace

namespace EngineExit {

void TakeOver() {
    std::lock_guard lock(theMutex);
    theTakenOver = true;
    theLastWorkOnExit.armed = true;
    PutHandlerInWhenDue();
}

void SetLastWork(std::function<void()> work) {
    std::lock_guard lock(theMutex);
    theLastWork = std::move(work);
}

void EngineLoaded() {
    std::lock_guard lock(theMutex);
    theEngineLoaded = true;
    PutHandlerInWhenDue();
}

} // namespace EngineExit
