#pragma once

// Command ids of the main frame, kept on each QAction as its data.
namespace BriselScript {

enum CommandId : int {
    ID_FILE_OPEN = 32772,
    ID_EXECUTE = 32773,
    ID_FILE_SAVE = 57603,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};

} // namespace BriselScript
