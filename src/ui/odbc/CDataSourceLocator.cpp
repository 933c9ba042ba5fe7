/*
 * Opens the connection dialog and keeps the string the user accepted. Prompt() does the work for
 * both entry points, which differ in the start string and in what Cancel does.
 */
#include "ui/odbc/CDataSourceLocator.h"

#include "ui/odbc/CD_DataLink.h"

CDataSourceLocator::CDataSourceLocator(QWidget* owner) : m_owner(owner) {}

bool CDataSourceLocator::PromptNew() {
    if (Prompt(QString()))
        return true;
    m_connectionString.clear();
    return false;
}

bool CDataSourceLocator::PromptEdit(QString connectionString) {
    return Prompt(connectionString);
}

bool CDataSourceLocator::Prompt(const QString& start) {
    CD_DataLink dialog(start, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_connectionString = dialog.ConnectionString();
    return true;
}
