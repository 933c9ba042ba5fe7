#include "ui/ShowDatabaseError.h"

#include "resources/Texts.h"

#include "ui/CMessageBox.h"

void ShowDatabaseError(const QString& text, QWidget* parent) {
    CMessageBox::Show(parent, FormatString(172, text), QMessageBox::Critical);
}
