/*
 * Holds the connection string of a database import's source and lets the wizard go on only once
 * that source has been opened. The string itself stays in m_connectionString; the edit gets only
 * its masked form, so checks and opening work on the member, never on the text shown.
 */
#include "ui/import/CPP_ImportDBConnStr.h"

#include "core/ConnectionStringFault.h"
#include "import/CSourceCatalog.h"
#include "import/ImportTexts.h"
#include "platform/odbc/MaskConnectionString.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/CWaitCursor.h"
#include "ui/odbc/ChooseConnectionString.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using ImportTexts::CannotConnect;
using namespace ImportTexts::SourcePage;

} // namespace

CPP_ImportDBConnStr::CPP_ImportDBConnStr(unsigned dialogId, unsigned subTitle,
                                         const QString& connectionString)
    : m_connectionString(connectionString), m_shown(new QPlainTextEdit(this)) {
    setTitle(LoadString(HeaderTitle));
    setSubTitle(LoadString(subTitle));
    m_shown->setReadOnly(true);
    auto* label = new QLabel(DialogText(dialogId, BRISEL_LABEL(ConnectionEdit)), this);
    label->setBuddy(m_shown);
    auto* select = new QPushButton(DialogText(dialogId, SelectButton), this);
    connect(select, &QPushButton::clicked, this, &CPP_ImportDBConnStr::OnSelectDatabase);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignTop);
    layout->addWidget(m_shown, 1);
    layout->addWidget(select, 0, Qt::AlignTop);
    ShowConnectionString();
}

void CPP_ImportDBConnStr::ShowConnectionString() {
    m_shown->setPlainText(MaskConnectionString(m_connectionString));
}

void CPP_ImportDBConnStr::OnSelectDatabase() {
    // The edit doesn't follow the member by itself, so it is filled anew when the chooser answers
    // true.
    if (ChooseConnectionString(this, m_connectionString))
        ShowConnectionString();
}

// QWizard calls this before leaving the page forwards; false keeps the user here. The connection
// attempt comes last, after the checks of the string alone.
bool CPP_ImportDBConnStr::validatePage() {
    if (m_connectionString.isEmpty()) {
        CMessageBox::Show(this, LoadString(NoDatabase), QMessageBox::Critical);
        return false;
    }
    if (const QString fault = ConnectionStringFault(m_connectionString); !fault.isEmpty()) {
        CMessageBox::Show(this, fault, QMessageBox::Critical);
        return false;
    }
    bool opened = false;
    {
        // The inner block ends the wait cursor before the error box below opens.
        CWaitCursor wait;
        // The catalog is a temporary, gone after this statement; only the result is kept.
        opened = CSourceCatalog().Open(m_connectionString);
    }
    if (!opened)
        CMessageBox::Show(this, LoadString(CannotConnect), QMessageBox::Critical);
    return opened;
}
