/*
 * Puts the given text into the program's database message and shows it as critical.
 */
#include "ui/ShowDatabaseError.h"

#include "core/CoreTexts.h"
#include "resources/Texts.h"

#include "ui/CMessageBox.h"

void ShowDatabaseError(const QString& text, QWidget* parent) {
    CMessageBox::Show(parent, FormatString(CoreTexts::DatabaseError, text), QMessageBox::Critical);
}
