#pragma once

#include <QString>

namespace BriselScript {

// The tool's settings file, BriselScript.ini in the settings folder. The tool only reads it:
// the administrator sets the values.
class CScriptProfile {
public:
    // "DbPassword" of the section "Settings"; "quillbox" when the file or the value is missing.
    static QString DbPassword();
};

} // namespace BriselScript
