#pragma once

#include "platform/db/CStatement.h"
#include "ui/CResourceDialog.h"

#include <QString>

class CTitleLabel;
class QLabel;
struct StatusTexts;

// The reader's status answer, with the reader's name looked up in the database when the
// dialog is first shown.
class CD_Status : public CResourceDialog {
    Q_OBJECT
public:
    // Prepares the lookup in a transaction of its own; a database error is shown at once
    // and leaves the name line empty.
    // The reader term names a reader that is not in the database.
    CD_Status(const DatabasePtr& database, const QString& readerTerm, QWidget* parent = nullptr);

    // The texts of the status answer and the terminal ID to look up.
    void SetTexts(const StatusTexts& texts);

    // What a control shows: 1002 date, 1003 time, 1006 records, 1007 totalling count,
    // 1008 version, 1009 serial number, 1096 the name line.
    QString Text(unsigned controlId) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Prepare(const DatabasePtr& database);
    void LookUpName();

    TransactionPtr m_transaction;
    StatementPtr m_statement;
    QString m_readerTerm;
    QString m_terminalId;
    bool m_lookedUp = false;
    CTitleLabel* m_name;
    QLabel* m_date;
    QLabel* m_time;
    QLabel* m_records;
    QLabel* m_totalling;
    QLabel* m_version;
    QLabel* m_serial;
};
