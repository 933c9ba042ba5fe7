#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Asks for the application password at start-up; OK only with the password in force.
class CD_PasswordEnter : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_PasswordEnter(QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    QLineEdit* m_password;
};
