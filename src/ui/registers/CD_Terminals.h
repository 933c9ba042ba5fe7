#pragma once

#include "registers/CReaderRegister.h"
#include "ui/CRegisterDialog.h"

class CTerminalLink;
class CTerminalReporter;
class QLineEdit;
class QTreeWidget;

// The reader register: the known readers by name and serial number. Refresh reads the serial
// number of the reader on the line; with a name typed, Add stores it. Changes are made at once
// in the dialog's own transaction.
class CD_Terminals : public CRegisterDialog {
    Q_OBJECT
public:
    // The reporter shows the reading in the status bar; the plural term is the caption, the
    // singular one names the reader in messages.
    CD_Terminals(const DatabasePtr& database, CTerminalLink& link, CTerminalReporter& reporter,
                 const QString& plural, const QString& singular, QWidget* parent = nullptr);

protected:
    void Commit() override { m_register.Commit(); }
    void Rollback() override { m_register.Rollback(); }

private:
    void OnAdd();
    void OnRemove();
    void OnRefresh();
    void FillList();

    CReaderRegister m_register;
    CTerminalLink& m_link;
    CTerminalReporter& m_reporter;
    QString m_singular;

    QLineEdit* m_serial = nullptr;
    QLineEdit* m_name = nullptr;
    QTreeWidget* m_list = nullptr;
};
