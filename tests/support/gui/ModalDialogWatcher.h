#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Hands every modal dialog that comes up to a function, from inside the dialog's own event
// loop, for as long as the watcher lives. A dialog still open after the function returned,
// or shown again later, is handed over again; one whose function is still running (it opened
// a dialog of its own, or waits) is not.
class ModalDialogWatcher {
public:
    using Handler = std::function<void(QWidget* dialog)>;

    explicit ModalDialogWatcher(Handler handler);
    ModalDialogWatcher(const ModalDialogWatcher&) = delete;
    ModalDialogWatcher& operator=(const ModalDialogWatcher&) = delete;

private:
    void Poll();

    Handler m_handler;
    std::vector<QPointer<QWidget>> m_handling; // outermost first
    QObject m_polls;                           // owns the pending poll, which goes with the watcher
};
