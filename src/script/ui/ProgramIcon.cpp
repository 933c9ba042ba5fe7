#include "script/ui/ProgramIcon.h"

// The resources live in a static library, so they are registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(BriselScript);
}

namespace BriselScript {

QIcon ProgramIcon() {
    InitResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/briselscript/BriselScript32.png"));
    icon.addFile(QStringLiteral(":/briselscript/BriselScript64.png"));
    return icon;
}

} // namespace BriselScript
