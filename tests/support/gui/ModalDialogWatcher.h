#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Hands every modal dialog that comes up to a function, from inside the dialog's own event
// loop, for as long as the watcher lives. A dialog still open after the function returned,
// or shown again later, is handed over again.
class ModalDialogWatcher {
public:
    using Handler = std::function<void(QWidget* dialog)>;

    explicit ModalDialogWatcher(Handler handler);
    ModalDialogWatcher(const ModalDialogWatcher&) = delete;
    ModalDialogWatcher& operator=(const ModalDialogWatcher&) = delete;

private:
    void Poll();

    Handler m_handler;
    QPointer<QWidget> m_last;
    QObject m_polls; // owns the pending poll, which goes with the watcher
};
