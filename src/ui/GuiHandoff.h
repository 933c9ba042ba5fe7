#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <utility>

// The one way from a worker thread to a window. The call runs on the window's thread once
// its event loop gets to it, so the caller never waits for the GUI; a window that is gone by
// then (or already when posting) drops it.
template <class Window, class Call> void PostToWindow(const QPointer<Window>& window, Call call) {
    if (!window)
        return;
    QMetaObject::invokeMethod(
        window.data(),
        [window, call = std::move(call)]() mutable {
            if (window)
                call();
        },
        Qt::QueuedConnection);
}

// As PostToWindow, but at once when the caller already runs on the window's thread.
template <class Window, class Call> void CallOnWindow(const QPointer<Window>& window, Call call) {
    if (window && window->thread() == QThread::currentThread())
        call();
    else
        PostToWindow(window, std::move(call));
}
