#pragma once

#include <QWizardPage>

class QLineEdit;

// The file page of a text import wizard: the path is chosen with Browse only, and Next needs
// one. Whether the file is there is found out on the next page.
class CPP_ImportTxtFile : public QWizardPage {
    Q_OBJECT
public:
    CPP_ImportTxtFile(unsigned dialogId, const QString& path);

    QString Path() const;

    bool validatePage() override;

private:
    void OnBrowse();

    QLineEdit* m_path;
};
