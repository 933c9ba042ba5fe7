#pragma once

#include <firebird/Interface.h>

#include <string>

// The status of calls on the engine's interfaces: a call that fails raises CDbException with
// the engine's whole message, however many lines it has (the fixed status vector of the old
// calls cut the last of them away).
class CEngineStatus : public Firebird::BaseStatusWrapper<CEngineStatus> {
public:
    CEngineStatus();
    ~CEngineStatus();

    CEngineStatus(const CEngineStatus&) = delete;
    CEngineStatus& operator=(const CEngineStatus&) = delete;

    // Called by the interfaces after each call.
    static void checkException(CEngineStatus* status);
};
