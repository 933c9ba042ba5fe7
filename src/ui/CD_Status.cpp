/*
 * Shows the texts of a reader's status answer and adds the reader's name from the database. The
 * constructor lays out the labels and prepares the query in a transaction of its own. SetTexts
 * must be called before the dialog is shown, because the first show event runs the query with the
 * terminal ID stored there. Statement and transaction are released after that one lookup.
 */
#include "ui/CD_Status.h"

#include "common/TextConversion.h"
#include "core/CoreTexts.h"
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
    : CResourceDialog(CoreTexts::StatusDialog::Id, parent), m_readerTerm(readerTerm),
      m_name(new CTitleLabel(this)), m_date(new QLabel(this)), m_time(new QLabel(this)),
      m_records(new QLabel(this)), m_totalling(new QLabel(this)), m_version(new QLabel(this)),
      m_serial(new QLabel(this)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_name, 0, 0, 1, 2);
    int row = 1;
    // Each pair puts a caption and its value on the next row. Six pairs fill rows 1 to 6, so the
    // buttons land on row 7.
    for (auto [id, value] : {std::pair{CoreTexts::StatusDialog::Date, m_date},
                             std::pair{CoreTexts::StatusDialog::Time, m_time},
                             std::pair{CoreTexts::StatusDialog::Records, m_records},
                             std::pair{CoreTexts::StatusDialog::Totalling, m_totalling},
                             std::pair{CoreTexts::StatusDialog::Version, m_version},
                             std::pair{CoreTexts::StatusDialog::Serial, m_serial}}) {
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
    case CoreTexts::StatusDialog::Date:
        return m_date->text();
    case CoreTexts::StatusDialog::Time:
        return m_time->text();
    case CoreTexts::StatusDialog::Records:
        return m_records->text();
    case CoreTexts::StatusDialog::Totalling:
        return m_totalling->text();
    case CoreTexts::StatusDialog::Version:
        return m_version->text();
    case CoreTexts::StatusDialog::Serial:
        return m_serial->text();
    case CoreTexts::StatusDialog::NameLine:
        return m_name->text();
    default:
        return {};
    }
}

void CD_Status::showEvent(QShowEvent* event) {
    CResourceDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. The flag is set before the lookup, so a show event arriving meanwhile cannot start
    // a second one.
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
        // The statement goes before the transaction it was made on. The null statement then tells
        // LookUpName that there is nothing to run.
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
            m_name->setText(FormatString(CoreTexts::ReaderNameLine, QStringLiteral(" "),
                                         GetFieldString(m_statement, "term_name")));
        } else {
            // No row is an ordinary result: the line then says that this reader is not in the
            // database.
            m_name->setText(FormatString(CoreTexts::ReaderNotInDatabase, m_readerTerm));
        }
        m_transaction->Commit();
    } catch (const CDbException& e) {
        // Commit can throw after the name has been set, so the line is cleared here to leave it
        // empty after an error at any step.
        m_name->clear();
        ShowDatabaseError(ToWide(e.what()), this);
    }
    // Reached after success and after an error alike, so the transaction does not stay open while
    // the dialog is on screen.
    m_statement.reset();
    m_transaction.reset();
}
