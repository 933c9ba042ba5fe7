#pragma once

#include <QWizardPage>

class QPlainTextEdit;

// The connection page of a database import wizard: the connection string is built or edited
// with Select... only, shown with any password masked, and Next needs a source that opens.
class CPP_ImportDBConnStr : public QWizardPage {
    Q_OBJECT
public:
    CPP_ImportDBConnStr(unsigned dialogId, unsigned subTitle, const QString& connectionString);

    const QString& ConnectionString() const { return m_connectionString; }

    bool validatePage() override;

private:
    void OnSelectDatabase();
    void ShowConnectionString();

    QString m_connectionString;
    QPlainTextEdit* m_shown;
};
