#include "support/gui/DialogAnswers.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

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
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (proposed)
            *proposed = name->text();
        // Typed as the user types it, into the name field with the focus: only then does the
        // dialog leave the text alone (selectFile does not replace it, a selected file does
        // not overwrite it), so the answer cannot depend on when the window became active.
        // A message box closed before leaves no window active: the user clicks back in.
        files->activateWindow();
        name->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, 10000))
            << "the name field never got the focus";
        name->setText(path);
        // The dialog's own accept, which asks before replacing a file.
        QTest::keyClick(name, Qt::Key_Return);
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
