/*
 * Runs a modal file dialog set up from the given choice and returns a single path.
 */
#include "ui/FileDialog.h"

#include <QFileDialog>

QString RunFileDialog(const FileChoice& choice, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setNameFilters(choice.filters);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    dialog.selectFile(choice.initialName);
    const bool save = choice.kind == FileChoice::Kind::Save;
    // A save dialog asks before it replaces a file.
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet, which ExistingFile would refuse.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
