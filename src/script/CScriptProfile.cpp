#include "script/CScriptProfile.h"

#include "platform/settings/SettingsFile.h"

namespace BriselScript {

QString CScriptProfile::DbPassword() {
    // Opened on every call and never written, so the file is not created.
    const SettingsFile file(QStringLiteral("BriselScript"));
    return file.ReadString(QStringLiteral("Settings"), QStringLiteral("DbPassword"))
        .value_or(QStringLiteral("quillbox"));
}

} // namespace BriselScript
