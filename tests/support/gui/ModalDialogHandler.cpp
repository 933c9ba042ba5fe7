/*
 * Gives the dialogs reported by the watcher to a queue of handlers, one taken from the front each
 * time. RunWithDialogs then compares use with supply: three handlers and two dialogs report 2
 * handled against 3 expected.
 */
#include "support/gui/ModalDialogHandler.h"

#include <QDialog>

#include <gtest/gtest.h>

ModalDialogHandler::ModalDialogHandler(std::deque<Handler> handlers)
    : m_handlers(std::move(handlers)), m_watcher([this](QWidget* dialog) { Answer(dialog); }) {}

void ModalDialogHandler::Answer(QWidget* dialog) {
    if (m_handlers.empty()) {
        ++m_unexpected;
        ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
        return;
    }
    // Taken off the queue before it runs, because it may open a nested dialog that re-enters
    // Answer and must get the next handler.
    const Handler handler = std::move(m_handlers.front());
    m_handlers.pop_front();
    ++m_handled;
    // Still open afterwards (a save dialog after "No" to replacing a file): the next
    // handler takes it.
    handler(dialog);
}

void RunWithDialogs(const std::function<void()>& command,
                    std::deque<ModalDialogHandler::Handler> handlers) {
    // Counted before the move empties the deque.
    const auto expected = static_cast<int>(handlers.size());
    const ModalDialogHandler dialogs(std::move(handlers));
    command();
    EXPECT_EQ(dialogs.handled(), expected);
    EXPECT_EQ(dialogs.unexpected(), 0);
}
