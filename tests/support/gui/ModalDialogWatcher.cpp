#include "support/gui/ModalDialogWatcher.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

ModalDialogWatcher::ModalDialogWatcher(Handler handler) : m_handler(std::move(handler)) {
    QTimer::singleShot(0, &m_polls, [this] { Poll(); });
}

void ModalDialogWatcher::Poll() {
    // Scheduled first: a handler may open a nested dialog whose loop must still reach us.
    // A repeating timer would not fire again while its own handler runs.
    QTimer::singleShot(5, &m_polls, [this] { Poll(); });
    // A handler may spin an event loop of its own, in which its dialog is the active one again
    // once a nested dialog has closed.
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() ||
        std::find(m_handling.begin(), m_handling.end(), dialog) != m_handling.end())
        return;
    m_handling.emplace_back(dialog);
    m_handler(dialog);
    // Still open, or shown again at once after it closed (an entry offered anew): the next
    // poll hands it over again.
    m_handling.pop_back();
}
