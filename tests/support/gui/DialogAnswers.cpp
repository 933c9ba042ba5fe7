/*
 * Builds handlers that ModalDialogHandler calls from inside an open dialog's event loop, plus a
 * helper that presses a button directly. Each handler casts the widget it gets to the dialog class
 * it expects; a mismatch records a test failure and returns with the dialog still open. What a
 * handler reports goes through a captured reference or pointer, so that target must outlive the
 * command that opens the dialog.
 */
#include "support/gui/DialogAnswers.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

ModalDialogHandler::Handler AnswerMessage(SeenMessage& seen, QMessageBox::StandardButton button) {
    return [&seen, button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        seen.icon = box->icon();
        seen.text = box->text();
        QAbstractButton* answer = box->button(button);
        // Without that button the box stays open, and the next poll passes it to the following
        // handler or rejects it as unexpected.
        ASSERT_NE(answer, nullptr);
        answer->click();
    };
}

ModalDialogHandler::Handler ChooseFile(const QString& path, QString* proposed) {
    return [path, proposed](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
        if (proposed) {
            // Read before selectFile, which would replace the proposed name.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            *proposed = name ? name->text() : QString();
        }
        files->selectFile(path);
        // The file dialog's own accept, which asks before replacing a file.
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

void PressButton(QDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr) << dialog.metaObject()->className();
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
    FAIL() << "no button of role " << role;
}
