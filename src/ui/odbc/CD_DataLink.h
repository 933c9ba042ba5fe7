#pragma once

#include "platform/odbc/CDataLinkFields.h"
#include "ui/CResourceDialog.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

// The connection dialog: an ODBC connection string built from an installed driver or a data
// source, the fields that driver needs and free options, with a test connection. It opens on
// the values of the given string and changes nothing itself: the caller takes the string
// after OK.
class CD_DataLink : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_DataLink(const QString& connectionString, QWidget* parent = nullptr);

    CDataLinkFields Fields() const;
    QString ConnectionString() const { return Fields().ConnectionString(); }

private:
    void Show(const CDataLinkFields& fields);
    void UpdateRows();
    void BrowseFile();
    void TestConnection();
    QLineEdit* AddEdit(QFormLayout* form, unsigned controlId, const char* name);

    QRadioButton* m_useDriver;
    QRadioButton* m_useDataSource;
    QComboBox* m_drivers;
    QComboBox* m_dataSources;
    QFormLayout* m_form;
    QWidget* m_fileRow;
    QLineEdit* m_file = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_options = nullptr;
};
