#include "support/gui/ModalDialogWatcher.h"

#include <QApplication>
#include <QTimer>

ModalDialogWatcher::ModalDialogWatcher(Handler handler) : m_handler(std::move(handler)) {
    QTimer::singleShot(0, &m_polls, [this] { Poll(); });
}

void ModalDialogWatcher::Poll() {
    // Scheduled first: a handler may open a nested dialog whose loop must still reach us.
    // A repeating timer would not fire again while its own handler runs.
    QTimer::singleShot(5, &m_polls, [this] { Poll(); });
    // A dialog that was closed may be shown again.
    if (m_last && !m_last->isVisible())
        m_last = nullptr;
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || dialog == m_last)
        return;
    m_last = dialog;
    m_handler(dialog);
    if (m_last && m_last->isVisible())
        m_last = nullptr;
}
