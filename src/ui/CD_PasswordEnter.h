#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Asks for the application password at start-up; OK only with the password in force.
class CD_PasswordEnter : public CResourceDialog {
    Q_OBJECT
public:
    // The hash of the password in force.
    explicit CD_PasswordEnter(const QString& passwordHash, QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    const QString& m_passwordHash;
    QLineEdit* m_password;
};
