/*
 * Checks a typed password against the caller's hash, which is held by reference and must outlive
 * the dialog.
 */
#include "ui/CD_PasswordEnter.h"

#include "core/CPasswordHash.h"
#include "core/CoreTexts.h"
#include "ui/PasswordDialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CD_PasswordEnter::CD_PasswordEnter(const QString& passwordHash, QWidget* parent)
    : CResourceDialog(CoreTexts::PasswordDialogs::EnterId, parent), m_passwordHash(passwordHash),
      m_password(MakePasswordEdit(this, "password")) {
    auto* fields = new QFormLayout;
    fields->addRow(MakeLabel(CoreTexts::PasswordDialogs::Password, m_password), m_password);
    LayOut(fields);
}

void CD_PasswordEnter::OnOK() {
    if (CPasswordHash::Verify(m_passwordHash, m_password->text())) {
        accept();
        return;
    }
    ShowPasswordError(this);
    // After a wrong password the dialog stays open, with the field emptied and focused for another
    // try.
    m_password->clear();
    m_password->setFocus();
}
