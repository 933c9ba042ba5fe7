#pragma once

class QFileDialog;
class QMessageBox;

// The program's own texts on the toolkit's message boxes and file dialogs, so that the
// language in use reaches their buttons and labels too. The file dialog's accept mode is set
// before.
void SetMessageBoxTexts(QMessageBox& box);
void SetFileDialogTexts(QFileDialog& dialog);
