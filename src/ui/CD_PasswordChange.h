#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Replaces the application password: the old one, then the new one typed twice.
class CD_PasswordChange : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_PasswordChange(QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    QLineEdit* m_oldPassword;
    QLineEdit* m_newPassword;
    QLineEdit* m_confirm;
};
