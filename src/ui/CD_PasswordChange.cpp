/*
 * Lets the user replace a password by proving the old one. The dialog works on the caller's hash
 * by reference, so that string must outlive it, and it closes as accepted only after the hash has
 * been set.
 */
#include "ui/CD_PasswordChange.h"

#include "core/CPasswordHash.h"
#include "core/CoreTexts.h"
#include "ui/PasswordDialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CD_PasswordChange::CD_PasswordChange(QString& passwordHash, QWidget* parent)
    : CResourceDialog(CoreTexts::PasswordDialogs::ChangeId, parent), m_passwordHash(passwordHash),
      m_oldPassword(MakePasswordEdit(this, "oldPassword")),
      m_newPassword(MakePasswordEdit(this, "newPassword")),
      m_confirm(MakePasswordEdit(this, "confirm")) {
    auto* fields = new QFormLayout;
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::OldPassword, m_oldPassword),
                   m_oldPassword);
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::NewPassword, m_newPassword),
                   m_newPassword);
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::Confirm, m_confirm), m_confirm);
    LayOut(fields);
}

void CD_PasswordChange::OnOK() {
    const QString password = m_newPassword->text();
    // The order matters: SetCurrent comes last, so an empty or mistyped new password or a wrong
    // old one leaves the hash untouched. Its own failure also ends in the error below.
    if (!password.isEmpty() && password == m_confirm->text() &&
        CPasswordHash::Verify(m_passwordHash, m_oldPassword->text()) &&
        CPasswordHash::SetCurrent(m_passwordHash, password)) {
        accept();
        return;
    }
    ShowPasswordError(this);
}
