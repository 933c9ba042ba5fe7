#pragma once

#include "export/CZRTerminalRegister.h"
#include "ui/export/CZRMappingDialog.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;

// The ZentraReports terminal numbers of the readers.
class CD_ZRTerminal : public CZRMappingDialog {
    Q_OBJECT
public:
    // The plural term of the readers is in the caption.
    CD_ZRTerminal(const DatabasePtr& database, const QString& readersTerm,
                  QWidget* parent = nullptr);

    void OnAdd() override;
    void OnRemove() override;

private:
    void Commit() override { m_register.Commit(); }
    void Rollback() override { m_register.Rollback(); }

    void FillList();
    // The number in its field, or nothing after the user was told why it is none.
    std::optional<std::int32_t> Number();

    CZRTerminalRegister m_register;
    // The terminal ID of each reader in the box, in its order.
    std::vector<QString> m_readerIds;

    QComboBox* m_readers;
    QLineEdit* m_number;
    QTreeWidget* m_list;
};
