#pragma once

#include "platform/db/CDbException.h"
#include "platform/db/CEngineStatus.h"
#include "platform/db/EngineExit.h"

#include <firebird/Interface.h>

#include <utility>

// The engine's entry points, the same for the whole process.
namespace Engine {

Firebird::IMaster* Master();
Firebird::IProvider* Provider();

// Runs an attach (a database or the service manager) and returns what it gives; the engine
// has loaded its libraries afterwards, whether the attach succeeded or not.
template <typename Attach> auto Attached(Attach attach) {
    struct Loaded {
        ~Loaded() { EngineExit::EngineLoaded(); }
    } loaded;
    return attach();
}

// Ends an engine object by `end` (detach, rollback, free, close), which releases it when it
// succeeds; an object that fails to end is released all the same and the failure raised.
template <typename Object, typename End> void EndObject(Object*& object, End end) {
    Object* const ending = std::exchange(object, nullptr);
    if (ending == nullptr)
        return;
    CEngineStatus status;
    try {
        end(ending, &status);
    } catch (const CDbException&) {
        ending->release();
        throw;
    }
}

// The same where nobody is left to hear of a failure.
template <typename Object, typename End> void DropObject(Object*& object, End end) noexcept {
    try {
        EndObject(object, end);
    } catch (const CDbException&) {
        // Released all the same.
    }
}

} // namespace Engine
