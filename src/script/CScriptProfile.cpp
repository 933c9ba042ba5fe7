#include "script/CScriptProfile.h"

#include "platform/settings/DatabasePassword.h"
#include "platform/settings/SettingsFile.h"

namespace BriselScript {

QString CScriptProfile::DbPassword() {
    // Opened on every call and never written, so the file is not created.
    return ReadDatabasePassword(SettingsFile(QStringLiteral("BriselScript")));
}

} // namespace BriselScript
