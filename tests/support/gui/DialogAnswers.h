#pragma once

#include "support/gui/ModalDialogHandler.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QString>

// Answers for ModalDialogHandler, and the buttons they press.

// What a message box showed.
struct SeenMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Records the message box and presses the given button.
ModalDialogHandler::Handler AnswerMessage(SeenMessage& seen,
                                          QMessageBox::StandardButton button = QMessageBox::Ok);
// Chooses the path in a file dialog; the proposed file name is stored in *proposed if given.
ModalDialogHandler::Handler ChooseFile(const QString& path, QString* proposed = nullptr);
// Closes a dialog as Cancel does.
ModalDialogHandler::Handler Cancel();

// Clicks the dialog's first button of that role in its button box, as the user would.
void PressButton(QDialog& dialog, QDialogButtonBox::ButtonRole role);
