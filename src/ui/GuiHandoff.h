#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <utility>

// The one way from a worker thread to a window. The call runs on the GUI thread once its
// event loop gets to it, so the caller never waits for the GUI; a window that is gone by then
// (or already when posting) drops it. Only the GUI thread looks at the window: it may be
// deleted there at any moment, so the call is posted to the application, which outlives every
// window, and the window is checked when the call comes.
template <class Window, class Call> void PostToWindow(const QPointer<Window>& window, Call call) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, call = std::move(call)]() mutable {
            if (window)
                call();
        },
        Qt::QueuedConnection);
}

// As PostToWindow, but at once when the caller already runs on the GUI thread.
template <class Window, class Call> void CallOnWindow(const QPointer<Window>& window, Call call) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        PostToWindow(window, std::move(call));
    else if (window)
        call();
}
