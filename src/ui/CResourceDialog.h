#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLayout;

// A dialog whose caption, labels and buttons come from the text table under its dialog
// resource id, so a language library translates it. OK runs OnOK, which may keep it open.
class CResourceDialog : public QDialog {
    Q_OBJECT
public:
    CResourceDialog(unsigned dialogId, QWidget* parent);

    unsigned DialogId() const { return m_dialogId; }

protected:
    // The text of a control of this dialog (control ids as in the table).
    QString ControlText(unsigned controlId) const;
    // The label that names a control; the buddy takes the focus on its access key.
    QLabel* MakeLabel(unsigned controlId, QWidget* buddy = nullptr);
    // OK (control 1), and Cancel (control 2) when asked for.
    QDialogButtonBox* MakeButtons(bool withCancel = true);
    // The dialog's layout: the body above its buttons.
    void LayOut(QLayout* body, bool withCancel = true);

    virtual void OnOK() { accept(); }

private:
    unsigned m_dialogId;
};
