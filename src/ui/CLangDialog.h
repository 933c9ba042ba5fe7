#pragma once

#include "ui/CResourceDialog.h"

class CLangManager;
class QListWidget;

// Lets the user pick the language for the next start among the manager's languages.
class CLangDialog : public CResourceDialog {
    Q_OBJECT
public:
    CLangDialog(const CLangManager& manager, QWidget* parent = nullptr);

    // The entry chosen on OK; the manager's selected language when no entry was selected.
    const QString& GetChosenName() const { return m_chosenName; }

    // The Language command: the dialog, then the choice stored for the next start and,
    // when it differs from the language in use, the notice that a restart is needed.
    static void ChooseLanguage(CLangManager& manager, QWidget* parent);

protected:
    void OnOK() override;

private:
    QString m_chosenName;
    QListWidget* m_list;
};
