#include "ui/CD_Status.h"

#include "common/TextConversion.h"
#include "platform/db/CDbException.h"
#include "platform/db/GetFieldString.h"
#include "resources/Texts.h"
#include "terminal/StatusTexts.h"
#include "ui/CTitleLabel.h"
#include "ui/ShowDatabaseError.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

CD_Status::CD_Status(const DatabasePtr& database, const QString& readerTerm, QWidget* parent)
    : CResourceDialog(134, parent), m_readerTerm(readerTerm), m_name(new CTitleLabel(this)),
      m_date(new QLabel(this)), m_time(new QLabel(this)), m_records(new QLabel(this)),
      m_totalling(new QLabel(this)), m_version(new QLabel(this)), m_serial(new QLabel(this)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_name, 0, 0, 1, 2);
    int row = 1;
    for (auto [id, value] :
         {std::pair{1002u, m_date}, std::pair{1003u, m_time}, std::pair{1006u, m_records},
          std::pair{1007u, m_totalling}, std::pair{1008u, m_version}, std::pair{1009u, m_serial}}) {
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(MakeLabel(id), row, 0);
        layout->addWidget(value, row++, 1);
    }
    layout->addWidget(MakeButtons(false), row, 0, 1, 2);
    // A long name widens the values' column, not the gap after the labels.
    layout->setColumnStretch(1, 1);
    Prepare(database);
}

void CD_Status::SetTexts(const StatusTexts& texts) {
    m_date->setText(texts.date);
    m_time->setText(texts.time);
    m_records->setText(texts.records);
    m_totalling->setText(texts.totalling);
    m_version->setText(texts.version);
    m_serial->setText(texts.serial);
    m_terminalId = texts.terminalId;
}

QString CD_Status::Text(unsigned controlId) const {
    switch (controlId) {
    case 1002:
        return m_date->text();
    case 1003:
        return m_time->text();
    case 1006:
        return m_records->text();
    case 1007:
        return m_totalling->text();
    case 1008:
        return m_version->text();
    case 1009:
        return m_serial->text();
    case 1096:
        return m_name->text();
    default:
        return {};
    }
}

void CD_Status::showEvent(QShowEvent* event) {
    CResourceDialog::showEvent(event);
    if (!m_lookedUp && !event->spontaneous()) {
        m_lookedUp = true;
        LookUpName();
    }
}

void CD_Status::Prepare(const DatabasePtr& database) {
    try {
        m_transaction = CTransaction::Make(database);
        m_transaction->Start();
        m_statement = CStatement::Make(m_transaction);
        m_statement->Prepare("select term_name from tbl_term where term_id = ?");
    } catch (const CDbException& e) {
        m_statement.reset();
        m_transaction.reset();
        ShowDatabaseError(ToWide(e.what()), this);
    }
}

void CD_Status::LookUpName() {
    if (!m_statement)
        return;
    try {
        m_statement->Set(1, ToUtf8(m_terminalId));
        m_statement->Execute();
        if (m_statement->Fetch()) {
            m_name->setText(
                FormatString(153, QStringLiteral(" "), GetFieldString(m_statement, "term_name")));
        } else {
            m_name->setText(FormatString(151, m_readerTerm));
        }
        m_transaction->Commit();
    } catch (const CDbException& e) {
        m_name->clear();
        ShowDatabaseError(ToWide(e.what()), this);
    }
    m_statement.reset();
    m_transaction.reset();
}
