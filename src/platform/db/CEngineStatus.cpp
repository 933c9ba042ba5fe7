/*
 * Obtains a status from the engine, disposes of it on destruction and turns its error vector into
 * the text and cause of a CDbException.
 */
#include "platform/db/CEngineStatus.h"

#include "platform/db/CDbException.h"
#include "platform/db/Engine.h"

namespace {

// The engine's lines, joined by line feeds.
std::string Message(const ISC_STATUS* vector) {
    std::string message;
    char line[1024];
    // Each call moves vector on to the next message and returns 0 when none is left.
    while (fb_interpret(line, sizeof line, &vector) > 0) {
        if (!message.empty())
            message += '\n';
        message += line;
    }
    return message;
}

CDbException::Cause CauseOf(const ISC_STATUS* vector) {
    // Only the first error code in the vector decides the cause.
    const bool duplicate = vector[0] == isc_arg_gds &&
                           (vector[1] == isc_unique_key_violation || vector[1] == isc_no_dup);
    return duplicate ? CDbException::Cause::DuplicateKey : CDbException::Cause::Other;
}

} // namespace

CEngineStatus::CEngineStatus() : BaseStatusWrapper(Engine::Master()->getStatus()) {}

CEngineStatus::~CEngineStatus() {
    dispose();
}

void CEngineStatus::checkException(CEngineStatus* status) {
    // A status that holds only warnings raises nothing.
    if (status->isDirty() && (status->getState() & Firebird::IStatus::STATE_ERRORS) != 0)
        throw CDbException(Message(status->getErrors()), CauseOf(status->getErrors()));
}
