/*
 * A repeating timer looks for the active modal widget and hands it to the handler at the front of
 * the queue, so code blocked in a dialog's own event loop is answered from inside that loop. Poll
 * remembers the last widget it served, which keeps a dialog that is still closing from using up a
 * second handler. The functions after Poll build closures that cast the widget to the dialog type
 * they expect and fail the test if it is another.
 */
#include "ModalDialogHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

ModalDialogHandler::ModalDialogHandler(std::deque<Handler> handlers)
    : m_handlers(std::move(handlers)) {
    QTimer::singleShot(0, this, &ModalDialogHandler::Poll);
}

void ModalDialogHandler::Poll() {
    // Scheduled first: a handler may open a nested dialog whose loop must still reach us.
    QTimer::singleShot(5, this, &ModalDialogHandler::Poll);
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || dialog == m_last) {
        return;
    }
    m_last = dialog;
    if (m_handlers.empty()) {
        ++m_unexpected;
        ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->reject();
        }
        return;
    }
    // Taken off the queue and counted before it runs, because a handler that opens a nested dialog
    // lets Poll run again, and that call must find the next handler in front.
    Handler handler = std::move(m_handlers.front());
    m_handlers.pop_front();
    ++m_handled;
    handler(dialog);
    // Still open (a save dialog after "No" to replacing a file): the next handler takes it.
    if (m_last && m_last->isVisible()) {
        m_last = nullptr;
    }
}

// The closure holds a reference to seen, so the caller's object must live until the handler has
// run.
ModalDialogHandler::Handler AnswerMessage(SeenMessage& seen, QMessageBox::StandardButton button) {
    return [&seen, button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        seen.icon = box->icon();
        seen.text = box->text();
        QAbstractButton* answer = box->button(button);
        ASSERT_NE(answer, nullptr);
        answer->click();
    };
}

ModalDialogHandler::Handler ChooseFile(const QString& path, QString* proposed) {
    return [path, proposed](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
        if (proposed) {
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            *proposed = name ? name->text() : QString();
        }
        files->selectFile(path);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    };
}

ModalDialogHandler::Handler Cancel() {
    return [](QWidget* dialog) {
        auto* box = qobject_cast<QDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        box->reject();
    };
}

ModalDialogHandler::Handler Accept(QString* caption) {
    return [caption](QWidget* dialog) {
        auto* box = qobject_cast<QDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        if (caption) {
            *caption = box->windowTitle();
        }
        box->accept();
    };
}
