#pragma once

#include "export/CZRActionRegister.h"
#include "ui/export/CZRMappingDialog.h"

class CHexEdit;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class QTreeWidget;

// The ZentraReports actions: which medium, from which moment on, stands for which action code
// and name.
class CD_ZRSettings : public CZRMappingDialog {
    Q_OBJECT
public:
    explicit CD_ZRSettings(const DatabasePtr& database, QWidget* parent = nullptr);

    void OnAdd() override;
    void OnRemove() override;

private:
    void Commit() override { m_register.Commit(); }
    void Rollback() override { m_register.Rollback(); }

    void FillActions();

    CZRActionRegister m_register;
    // The actions in the list's order.
    std::vector<ZRAction> m_actions;

    CHexEdit* m_mediaId;
    QLineEdit* m_name;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QComboBox* m_code;
    QTreeWidget* m_list;
};
