/*
 * Turns the engine's status vector into text, or into an exception.
 */
#include "platform/db/EngineError.h"

#include "platform/db/CDbException.h"

std::string EngineMessage(const ISC_STATUS* status) {
    std::string message;
    const ISC_STATUS* vector = status;
    char line[1024];
    // Each call moves `vector` on to the next message and gives 0 after the last.
    while (fb_interpret(line, sizeof line, &vector) > 0) {
        if (!message.empty())
            message += '\n';
        message += line;
    }
    return message;
}

void CheckStatus(const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0)
        throw CDbException(EngineMessage(status));
}
