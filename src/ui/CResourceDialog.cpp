/*
 * Builds a dialog's caption, labels and buttons from texts looked up by dialog id and control id.
 * The constructor takes the caption from entry 0; a derived class then makes its controls and
 * passes their layout to LayOut, which puts the button row below. OK ends in the virtual OnOK and
 * Cancel in reject, so a derived class can step into both.
 */
#include "ui/CResourceDialog.h"

#include "resources/Texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr unsigned IdOk = 1;
constexpr unsigned IdCancel = 2;
} // namespace

CResourceDialog::CResourceDialog(unsigned dialogId, QWidget* parent)
    : QDialog(parent), m_dialogId(dialogId) {
    setWindowTitle(DialogText(dialogId, 0));
}

QString CResourceDialog::ControlText(unsigned controlId) const {
    return DialogText(m_dialogId, controlId);
}

QLabel* CResourceDialog::MakeLabel(unsigned controlId, QWidget* buddy) {
    auto* label = new QLabel(DialogText(m_dialogId, BRISEL_LABEL(controlId)), this);
    label->setBuddy(buddy);
    return label;
}

QDialogButtonBox* CResourceDialog::MakeButtons(bool withCancel) {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(ControlText(IdOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    if (withCancel) {
        QPushButton* cancel =
            buttons->addButton(ControlText(IdCancel), QDialogButtonBox::RejectRole);
        // reject is virtual, so this connection also reaches an override such as the one in
        // CRegisterDialog.
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    return buttons;
}

void CResourceDialog::LayOut(QLayout* body, bool withCancel) {
    auto* layout = new QVBoxLayout(this);
    // The new layout takes ownership of the body, which must not belong to another layout yet.
    layout->addLayout(body);
    layout->addWidget(MakeButtons(withCancel));
}
