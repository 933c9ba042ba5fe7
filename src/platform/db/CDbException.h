#pragma once

#include <stdexcept>
#include <string>

// The one failure of the database layer. Its text is the engine's own message (or the
// layer's, for values refused before they reach the engine) and is what the user sees.
class CDbException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
