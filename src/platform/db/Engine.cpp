#include "platform/db/Engine.h"

namespace {

// The programs end on a signal in their own order (a download first commits what the reader
// has let go); the engine's own reaction would close every connection under them at once.
int RefuseShutdownOnSignal(int reason, int, void*) {
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

namespace Engine {

Firebird::IMaster* Master() {
    static Firebird::IMaster* const master = Firebird::fb_get_master_interface();
    return master;
}

// Held for the life of the process: the engine ends with its shutdown, not with this reference.
Firebird::IProvider* Provider() {
    static Firebird::IProvider* const provider = [] {
        ISC_STATUS_ARRAY status;
        fb_shutdown_callback(status, &RefuseShutdownOnSignal, fb_shut_confirmation, nullptr);
        return Master()->getDispatcher();
    }();
    return provider;
}

} // namespace Engine
