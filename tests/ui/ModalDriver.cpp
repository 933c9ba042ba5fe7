/*
 * Polls for an active modal window with single-shot timers, which keep firing inside the window's
 * own event loop while its caller is blocked.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

ModalDriver::ModalDriver(Action action) : m_action(std::move(action)) {
    QTimer::singleShot(0, [this] { Poll(); });
}

void ModalDriver::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        QTimer::singleShot(5, [this] { Poll(); });
        return;
    }
    // What the window shows is recorded before the action runs, because the action may close it.
    m_seen = true;
    m_title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        m_text = box->text();
    if (m_action) {
        m_action(modal);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}
