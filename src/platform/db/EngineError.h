#pragma once

#include <ibase.h>

#include <string>

// The engine's message for a failed call, its lines joined by line feeds.
std::string EngineMessage(const ISC_STATUS* status);

// Raises CDbException with the engine's message when the call failed.
void CheckStatus(const ISC_STATUS* status);
