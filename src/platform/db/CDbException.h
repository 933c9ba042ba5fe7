#pragma once

#include <stdexcept>
#include <string>

// The one failure of the database layer. Its text is the engine's own message (or the
// layer's, for values refused before they reach the engine) and is what the user sees.
class CDbException : public std::runtime_error {
public:
    // What the engine refused, where a caller answers it in its own words.
    enum class Cause { Other, DuplicateKey };

    using std::runtime_error::runtime_error;
    CDbException(const std::string& message, Cause cause)
        : std::runtime_error(message), m_cause(cause) {}

    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause = Cause::Other;
};
