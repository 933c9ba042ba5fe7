#pragma once

#include "export/ZRDownloadSettings.h"
#include "ui/CResourceDialog.h"

class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;

// The connection string of ZentraReports and the period of the next export. A password in
// the string is shown masked; Select... builds or edits the string in the connection dialog.
class CD_ZRDownload : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_ZRDownload(const ZRDownloadSettings& values, QWidget* parent = nullptr);

    // What the controls hold, the connection string with its password.
    ZRDownloadSettings Values() const;

    void OnSelectDatabase();

private:
    void ShowConnectionString();
    QString ConnectionString() const;

    QString m_connectionString;
    QPlainTextEdit* m_database;
    QDateEdit* m_dateFrom;
    QTimeEdit* m_timeFrom;
    QDateEdit* m_dateTo;
    QTimeEdit* m_timeTo;
};
