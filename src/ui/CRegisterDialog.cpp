/*
 * Turns database exceptions into error boxes and tracks in m_ended whether the dialog still has a
 * transaction to end. Commit and Rollback both go through Run, which reports a CDbException and
 * returns false. A successful OnOK sets m_ended before it closes the dialog; a failed one leaves
 * it clear, so a later reject still rolls back.
 */
#include "ui/CRegisterDialog.h"

#include "common/TextConversion.h"
#include "core/CoreTexts.h"
#include "platform/db/CDbException.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>

CRegisterDialog::CRegisterDialog(unsigned dialogId, QWidget* parent)
    : CResourceDialog(dialogId, parent) {}

// Catches CDbException only; other exceptions pass on to the caller.
bool CRegisterDialog::Run(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const CDbException& error) {
        ShowError(ToWide(error.what()));
        return false;
    }
}

void CRegisterDialog::ShowError(const QString& text) {
    // A dialog that is not on screen yet cannot sensibly carry the box, so its parent does.
    CMessageBox::Show(isVisible() ? this : parentWidget(), text, QMessageBox::Critical);
}

void CRegisterDialog::ShowNotFound(const QString& what) {
    ShowError(FormatString(CoreTexts::NothingChangedGone, what));
}

void CRegisterDialog::OnOK() {
    if (!Run([this] { Commit(); }))
        return;
    m_ended = true;
    accept();
}

void CRegisterDialog::reject() {
    // A rollback that fails leaves the transaction to its release, which rolls it back.
    if (!m_ended)
        Run([this] { Rollback(); });
    // Set even after a failed rollback, so a second reject does not try again.
    m_ended = true;
    CResourceDialog::reject();
}

void CRegisterDialog::RefuseActions(const QString& reason) {
    ShowError(reason);
    for (QWidget* child : findChildren<QWidget*>()) {
        auto* button = qobject_cast<QPushButton*>(child);
        auto* box = button ? qobject_cast<QDialogButtonBox*>(button->parentWidget()) : nullptr;
        if (box && box->buttonRole(button) == QDialogButtonBox::RejectRole)
            continue;
        // The button box itself has no focus policy and so stays enabled; disabling it would
        // disable the Cancel button inside it as well.
        if (button || child->focusPolicy() != Qt::NoFocus)
            child->setEnabled(false);
    }
}

QPushButton* CRegisterDialog::MakeButton(unsigned controlId, std::function<void()> onClick) {
    auto* button = new QPushButton(ControlText(controlId), this);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}
