#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Sets the first application password: typed twice, alike and not empty.
class CD_PasswordNew : public CResourceDialog {
    Q_OBJECT
public:
    // The hash of the password in force, replaced on OK.
    explicit CD_PasswordNew(QString& passwordHash, QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    QString& m_passwordHash;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
};
