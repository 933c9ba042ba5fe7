#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Replaces the application password: the old one, then the new one typed twice.
class CD_PasswordChange : public CResourceDialog {
    Q_OBJECT
public:
    // The hash of the password in force, replaced on OK.
    explicit CD_PasswordChange(QString& passwordHash, QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    QString& m_passwordHash;
    QLineEdit* m_oldPassword;
    QLineEdit* m_newPassword;
    QLineEdit* m_confirm;
};
