#pragma once

#include "ui/CResourceDialog.h"

#include <functional>

class QPushButton;

// A register dialog working in a transaction of its own: OK commits and closes, or shows why
// the commit failed and stays open with the transaction; Cancel, Esc and the close box roll
// back. A database failure of any action is shown with the engine's text and the error icon.
class CRegisterDialog : public CResourceDialog {
    Q_OBJECT
public:
    CRegisterDialog(unsigned dialogId, QWidget* parent);

    void reject() override;

protected:
    // The register's own end of the transaction; both raise CDbException.
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    void OnOK() override;

    // False when the action failed; its failure has been shown.
    bool Run(const std::function<void()>& action);
    void ShowError(const QString& text);
    // A change found no row to change: what it was for is gone from the database.
    void ShowNotFound(const QString& what);
    // The register could not be opened: the reason is shown and nothing but Cancel is left.
    void RefuseActions(const QString& reason);

    // A button with its text from the table that runs the handler when clicked.
    QPushButton* MakeButton(unsigned controlId, std::function<void()> onClick);

private:
    bool m_ended = false;
};
