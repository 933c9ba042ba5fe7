#pragma once

#include "support/gui/ModalDialogWatcher.h"

#include <deque>
#include <functional>

// Answers the modal dialogs that the code under test opens, one handler per dialog in the
// order they appear. A dialog beyond the handlers is rejected and counted, so a test fails
// instead of hanging.
class ModalDialogHandler {
public:
    using Handler = ModalDialogWatcher::Handler;

    explicit ModalDialogHandler(std::deque<Handler> handlers);

    int handled() const { return m_handled; }
    int unexpected() const { return m_unexpected; }

private:
    void Answer(QWidget* dialog);

    std::deque<Handler> m_handlers;
    int m_handled = 0;
    int m_unexpected = 0;
    ModalDialogWatcher m_watcher; // last: it calls into the members above
};

// Runs the command while the handlers answer its dialogs; all of them must be used.
void RunWithDialogs(const std::function<void()>& command,
                    std::deque<ModalDialogHandler::Handler> handlers);
