/*
 * Replaces button and label texts of the toolkit's dialogs with strings loaded from the program's
 * resources. Both functions work on a dialog that is already set up, since they go by the buttons
 * and the mode it has at the time of the call.
 */
#include "ui/StandardDialogTexts.h"

#include "resources/Texts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace {

constexpr unsigned YesText = 34000;
constexpr unsigned NoText = 34001;
constexpr unsigned OkText = 34002;
constexpr unsigned CancelText = 34003;
constexpr unsigned LookInText = 34010;
constexpr unsigned FileNameText = 34011;
constexpr unsigned FileTypeText = 34012;
constexpr unsigned OpenText = 34013;
constexpr unsigned SaveText = 34014;

} // namespace

void SetMessageBoxTexts(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, unsigned> buttons[] = {
        {QMessageBox::Yes, YesText},
        {QMessageBox::No, NoText},
        {QMessageBox::Ok, OkText},
        {QMessageBox::Cancel, CancelText},
    };
    // A box returns null for a standard button it was not given, so one with only Ok gets that
    // text and the other three entries are passed over.
    for (const auto& [button, text] : buttons)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(LoadString(text));
}

void SetFileDialogTexts(QFileDialog& dialog) {
    dialog.setLabelText(QFileDialog::LookIn, LoadString(LookInText));
    dialog.setLabelText(QFileDialog::FileName, LoadString(FileNameText));
    dialog.setLabelText(QFileDialog::FileType, LoadString(FileTypeText));
    // The label is fixed here and does not follow a later change of mode.
    dialog.setLabelText(
        QFileDialog::Accept,
        LoadString(dialog.acceptMode() == QFileDialog::AcceptSave ? SaveText : OpenText));
    dialog.setLabelText(QFileDialog::Reject, LoadString(CancelText));
}
