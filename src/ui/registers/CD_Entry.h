#pragma once

#include "ui/CResourceDialog.h"

class QLineEdit;

// The ID and the name of a new category or unit, or of one being changed. It checks nothing
// itself, and shown again it offers the user's last input. Its texts have no length limit
// unless the caller gives them one.
class CD_Entry : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_Entry(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // How many characters each text may have; set before the texts.
    void SetLimits(int idCharacters, int nameCharacters);
    void SetID(const QString& id);
    void SetName(const QString& name);
    QString ID() const;
    QString Name() const;

protected:
    // Each showing starts in the ID with its first hundred characters selected.
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_id;
    QLineEdit* m_name;
};
