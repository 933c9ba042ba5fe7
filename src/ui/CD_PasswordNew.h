#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// Sets the first application password: typed twice, alike and not empty.
class CD_PasswordNew : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_PasswordNew(QWidget* parent = nullptr);

protected:
    void OnOK() override;

private:
    QLineEdit* m_password;
    QLineEdit* m_confirm;
};
