/*
 * Installs the exit handler once TakeOver and EngineLoaded have both been called, in either order.
 * theMutex guards the flags and the last work.
 */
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

void EndAtExit(int status, void*) {
    // The limit is set first, so that it covers the last work and the engine's shutdown.
    EndProcessAfter(ProcessEndLimit, status);
    std::function<void()> work;
    {
        // Taken out under the lock but run without it, so the work may itself call SetLastWork.
        std::lock_guard lock(theMutex);
        work = std::exchange(theLastWork, {});
    }
    if (work)
        work();
    CDatabase::ShutdownEngine();
    // _exit flushes no stdio buffers.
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
