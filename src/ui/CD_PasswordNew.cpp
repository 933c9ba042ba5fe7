/*
 * Takes a password typed twice and stores its hash in the caller's string, held by reference, so
 * the string must outlive the dialog.
 */
#include "ui/CD_PasswordNew.h"

#include "core/CPasswordHash.h"
#include "core/CoreTexts.h"
#include "ui/PasswordDialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CD_PasswordNew::CD_PasswordNew(QString& passwordHash, QWidget* parent)
    : CResourceDialog(CoreTexts::PasswordDialogs::NewId, parent), m_passwordHash(passwordHash),
      m_password(MakePasswordEdit(this, "password")), m_confirm(MakePasswordEdit(this, "confirm")) {
    auto* fields = new QFormLayout;
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::Password, m_password), m_password);
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::Confirm, m_confirm), m_confirm);
    LayOut(fields);
}

void CD_PasswordNew::OnOK() {
    const QString password = m_password->text();
    // SetCurrent runs only once both entries agree and are not empty; if it fails, the dialog
    // stays open as for a mismatch.
    if (!password.isEmpty() && password == m_confirm->text() &&
        CPasswordHash::SetCurrent(m_passwordHash, password)) {
        accept();
        return;
    }
    ShowPasswordError(this);
}
