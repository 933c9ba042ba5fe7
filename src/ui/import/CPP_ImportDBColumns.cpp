/*
 * Lets the user pick a table and three of its columns from a database, and passes the choice on as
 * parameters or as an overview. Entering the page lists the tables and restores the one chosen
 * before; a change of table, or of the source behind it, empties the column boxes and lists them
 * again. Each listing opens a catalog of its own for just that step. The source and table last
 * listed are remembered, so a return visit with neither changed keeps the chosen columns.
 */
#include "ui/import/CPP_ImportDBColumns.h"

#include "import/CSourceCatalog.h"
#include "import/ImportTexts.h"
#include "platform/odbc/MaskConnectionString.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/CWaitCursor.h"
#include "ui/ShowDatabaseError.h"
#include "ui/import/CPP_ImportDBConnStr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using ImportTexts::CannotConnect;
using ImportTexts::CannotConnectToSource;
using ImportTexts::Incomplete;
using namespace ImportTexts::DbColumnsPage;

// False when the source doesn't open (the user has been told).
bool OpenSource(QWidget* page, CSourceCatalog& source, const QString& connectionString,
                unsigned failure) {
    if (source.Open(connectionString))
        return true;
    CMessageBox::Show(page, LoadString(failure), QMessageBox::Critical);
    return false;
}

// Fills the box without the selection-change handler and selects nothing.
void Fill(QComboBox* box, const QStringList& items) {
    // Clearing and adding items moves the current index, and for the table box each move would run
    // OnSelchangeTable() and open the source again.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // A box that was empty selects its first item when items are added. Undoing that makes the
    // user choose, and lets validatePage() tell a box without a choice by its index of -1.
    box->setCurrentIndex(-1);
}

} // namespace

CPP_ImportDBColumns::CPP_ImportDBColumns(const ImportWizardKind& kind,
                                         const CPP_ImportDBConnStr& connection,
                                         const DbImportParams& start)
    : m_connection(connection), m_withMedium(kind.target == ImportTarget::Categories),
      m_tableBox(MakeBox()), m_idBox(MakeBox()), m_nameBox(MakeBox()), m_mediaIdBox(MakeBox()),
      m_medium(this, kind.columnsPage, IButtonRadio, start.mediaType, start.validFromDate,
               start.validFromTime) {
    setTitle(LoadString(HeaderTitle));
    setSubTitle(LoadString(HeaderSubTitle));
    connect(m_tableBox, &QComboBox::currentIndexChanged, this,
            &CPP_ImportDBColumns::OnSelchangeTable);

    auto* boxes = new QGridLayout;
    const std::pair<unsigned, QComboBox*> roles[] = {
        {TableBox, m_tableBox},
        {IdBox, m_idBox},
        {m_withMedium ? CategoriesNameBox : UnitsNameBox, m_nameBox},
        {MediaIdBox, m_mediaIdBox}};
    for (const auto& [control, box] : roles) {
        // Read before the label goes in, so that the label and its box share one new row.
        const int row = boxes->rowCount();
        auto* label = new QLabel(DialogText(kind.columnsPage, BRISEL_LABEL(control)), this);
        label->setBuddy(box);
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1);
    }
    boxes->setColumnStretch(1, 1);

    auto* choices = new QHBoxLayout;
    choices->addLayout(boxes, 1);
    choices->addWidget(m_medium.TypeGroup(), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(m_medium.ValidFromRow());
    layout->addStretch();
    // The fields are built and laid out for either target; hiding them is all that sets the units
    // page apart here.
    if (!m_withMedium)
        m_medium.Hide();
}

QComboBox* CPP_ImportDBColumns::MakeBox() {
    auto* box = new QComboBox(this);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// Without the medium fields only the type is set, to the iButton. The valid-from date and time in
// params are left as the caller filled them.
void CPP_ImportDBColumns::Choices(DbImportParams& params) const {
    params.table = m_tableBox->currentText();
    params.idColumn = m_idBox->currentText();
    params.nameColumn = m_nameBox->currentText();
    params.mediaIdColumn = m_mediaIdBox->currentText();
    if (m_withMedium) {
        params.mediaType = m_medium.Type();
        params.validFromDate = m_medium.Date();
        params.validFromTime = m_medium.Time();
    } else {
        params.mediaType = MediaType::IButton;
    }
}

ImportOverview CPP_ImportDBColumns::Overview() const {
    ImportOverview overview;
    // Only the masked text goes into the overview, since the last page displays it as it is.
    overview.source = MaskConnectionString(m_connection.ConnectionString());
    overview.table = m_tableBox->currentText();
    overview.idColumn = m_idBox->currentText();
    overview.nameColumn = m_nameBox->currentText();
    overview.mediaIdColumn = m_mediaIdBox->currentText();
    overview.mediaType = m_withMedium ? m_medium.Type() : MediaType::IButton;
    return overview;
}

void CPP_ImportDBColumns::initializePage() {
    std::optional<QStringList> tables;
    {
        CWaitCursor wait;
        CSourceCatalog source;
        // A source that can't be read leaves the tables listed before.
        if (!OpenSource(this, source, m_connection.ConnectionString(), CannotConnectToSource))
            return;
        tables = source.TablesAndViews();
        if (!tables) {
            ShowDatabaseError(source.ErrorText(), this);
            return;
        }
    }
    // Kept by name, because Fill() drops the selection and the same table may be at another
    // position in the new list.
    const QString chosen = m_tableBox->currentText();
    Fill(m_tableBox, *tables);
    {
        const QSignalBlocker quiet(m_tableBox);
        // A table that is gone gives -1 and leaves nothing selected. The signal is blocked because
        // the comparison below decides whether the columns need listing: on a first visit the
        // remembered source is still empty and differs from the one just opened, so ListColumns()
        // runs; with table and source as before, the column choices stay.
        m_tableBox->setCurrentIndex(m_tableBox->findText(chosen));
    }
    // The column boxes belong to the table now selected in the source now chosen.
    if (m_tableBox->currentText() != m_listedTable ||
        m_connection.ConnectionString() != m_listedSource)
        ListColumns();
}

void CPP_ImportDBColumns::OnSelchangeTable() {
    ListColumns();
}

void CPP_ImportDBColumns::ListColumns() {
    // Emptied before anything can fail, so that an early return doesn't leave columns of another
    // table on show.
    for (QComboBox* box : {m_idBox, m_mediaIdBox, m_nameBox})
        Fill(box, {});
    // Noted for the comparison in initializePage(). The table name alone wouldn't do: two sources
    // can both have a table of the same name with different columns.
    m_listedSource = m_connection.ConnectionString();
    m_listedTable = m_tableBox->currentText();
    // With no table selected the text is empty, and the source isn't opened at all.
    if (m_listedTable.isEmpty())
        return;
    std::optional<QStringList> columns;
    {
        CWaitCursor wait;
        CSourceCatalog source;
        if (!OpenSource(this, source, m_listedSource, CannotConnect))
            return;
        columns = source.Columns(m_listedTable);
        if (!columns) {
            ShowDatabaseError(source.ErrorText(), this);
            return;
        }
    }
    for (QComboBox* box : {m_idBox, m_mediaIdBox, m_nameBox})
        Fill(box, *columns);
}

// One message covers all four boxes: the first without a selection stops the check and keeps the
// user on the page. Columns can't be chosen before a table, as their boxes are empty until then.
bool CPP_ImportDBColumns::validatePage() {
    for (const QComboBox* box : {m_mediaIdBox, m_nameBox, m_tableBox, m_idBox}) {
        if (box->currentIndex() < 0) {
            CMessageBox::Show(this, LoadString(Incomplete), QMessageBox::Critical);
            return false;
        }
    }
    return true;
}
