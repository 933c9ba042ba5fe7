#pragma once

#include <QIcon>

namespace BriselScript {

// The program's icon, shown by the frame and the About box.
QIcon ProgramIcon();

} // namespace BriselScript
