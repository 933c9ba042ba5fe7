#pragma once

#include "ui/CResourceDialog.h"

// The About box: program version and build, and the version of the database in use.
class CAboutDlg : public CResourceDialog {
    Q_OBJECT
public:
    CAboutDlg(int databaseMajor, int databaseMinor, QWidget* parent = nullptr);

    const QString& VersionText() const { return m_version; }
    const QString& BuildText() const { return m_build; }
    const QString& DatabaseText() const { return m_database; }

private:
    QString m_version;
    QString m_build;
    QString m_database;
};
