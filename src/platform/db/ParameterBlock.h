#pragma once

#include <string>

// Pieces of the engine's parameter blocks (connection, service and service request).
namespace ParameterBlock {

// Every connection is made as this user; the local engine checks no password.
inline const char* const kUser = "SYSDBA";

// The embedded engine only: a path is never taken for "host:path" and sent over the network.
inline const char* const kEmbeddedOnly = "Providers = Engine12";

// A text behind a one-byte length.
void AddShortText(std::string& block, char tag, const std::string& value);
// A text behind a two-byte length, low byte first.
void AddText(std::string& block, char tag, const std::string& value);
// A four-byte number, low byte first.
void AddNumber(std::string& block, char tag, unsigned int value);

} // namespace ParameterBlock
