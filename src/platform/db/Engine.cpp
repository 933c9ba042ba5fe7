#include "platform/db/Engine.h"

namespace Engine {

Firebird::IMaster* Master() {
    static Firebird::IMaster* const master = Firebird::fb_get_master_interface();
    return master;
}

// Held for the life of the process: the engine ends with its shutdown, not with this reference.
Firebird::IProvider* Provider() {
    static Firebird::IProvider* const provider = Master()->getDispatcher();
    return provider;
}

} // namespace Engine
