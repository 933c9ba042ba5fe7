#pragma once

#include <QString>

class QWidget;

// Lets the user build or edit an ODBC connection string in the connection dialog and hands
// the result to the dialog that asked for it. One object serves one button press.
class CDataSourceLocator {
public:
    // The connection dialog is modal to the owner, which may be null.
    explicit CDataSourceLocator(QWidget* owner);
    virtual ~CDataSourceLocator() = default;

    // The dialog for a new source; true when a connection string was chosen. Cancel empties
    // the chosen string.
    bool PromptNew();
    // The dialog on the values of the given string; true when the user confirmed it. Cancel
    // leaves the chosen string as it was.
    bool PromptEdit(QString connectionString);

    QString GetConnectionString() const { return m_connectionString; }

private:
    bool Prompt(const QString& start);

    QWidget* const m_owner;
    QString m_connectionString;
};
