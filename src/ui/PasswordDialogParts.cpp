#include "ui/PasswordDialogParts.h"

#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"

#include <QLineEdit>

QLineEdit* MakePasswordEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    // Room for a passphrase: the default edit leaves a short dialog cramped.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 24);
    return edit;
}

void ShowPasswordError(QWidget* parent) {
    CMessageBox::Show(parent, LoadString(CoreTexts::Error), QMessageBox::Critical);
}
