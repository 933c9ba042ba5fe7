/*
 * Shows the stored readers in a list and changes them through three buttons: one reads a serial
 * number from the terminal line into a read-only field, one stores it with the typed name, one
 * deletes the selected row after a question. Work on the register goes through Run, and FillList
 * then reads the list again, so that the rows show what the register holds rather than what the
 * dialog assumes. The constructor builds every control first and fills the list only when the
 * register is open.
 */
#include "ui/registers/CD_Terminals.h"

#include "core/CoreTexts.h"
#include "registers/ColumnLengths.h"
#include "registers/ReaderSerial.h"
#include "registers/RegisterTexts.h"
#include "resources/Texts.h"
#include "ui/CCharacterLimit.h"
#include "ui/CMessageBox.h"
#include "ui/CWaitCursor.h"
#include "ui/FirstSelectedRow.h"
#include "ui/FittingWidth.h"
#include "ui/PlainList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace RegisterTexts::ReadersDialog;

constexpr int NameLength = 50;
constexpr int SerialLength = 5;
// Both input limits must fit their database columns: raising one past its column stops the build
// here.
static_assert(NameLength <= ColumnLength::ReaderName && SerialLength <= ColumnLength::ReaderId);

} // namespace

CD_Terminals::CD_Terminals(const DatabasePtr& database, CTerminalLink& link,
                           CTerminalReporter& reporter, const QString& plural,
                           const QString& singular, QWidget* parent)
    : CRegisterDialog(Id, parent), m_register(database), m_link(link), m_reporter(reporter),
      m_singular(singular), m_serial(new QLineEdit(this)), m_name(new QLineEdit(this)),
      m_list(MakePlainList({{LoadString(CoreTexts::NameColumn), 180},
                            {LoadString(CoreTexts::SerialNumberColumn), 50}},
                           this)) {
    setWindowTitle(plural);
    // The widths suit the font the dialog was drawn for; a wider one or a longer heading
    // would cut the texts.
    FitColumns(*m_list, {});
    // Typing is shut out, so the field changes only when OnRefresh or OnAdd sets it. The length
    // limit applies to text set by code too: a longer serial number would be cut to its first five
    // characters.
    m_serial->setReadOnly(true);
    m_serial->setMaxLength(SerialLength);
    m_name->setValidator(new CCharacterLimit(NameLength, m_name));

    QPushButton* refresh = MakeButton(RefreshButton, [this] { OnRefresh(); });
    QPushButton* add = MakeButton(AddButton, [this] { OnAdd(); });
    QPushButton* remove = MakeButton(RemoveButton, [this] { OnRemove(); });

    auto* fields = new QGridLayout;
    fields->addWidget(MakeLabel(SerialField, m_serial), 0, 0);
    fields->addWidget(m_serial, 0, 1);
    fields->addWidget(refresh, 0, 2);
    fields->addWidget(MakeLabel(NameField, m_name), 1, 0);
    fields->addWidget(m_name, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    auto* body = new QVBoxLayout;
    body->addLayout(fields);
    body->addLayout(buttons);
    body->addWidget(new QLabel(plural, this));
    body->addWidget(m_list);
    LayOut(body);
    add->setDefault(true);
    // The Tab key goes from each field to its button, the list after them.
    setTabOrder(m_serial, refresh);
    setTabOrder(m_name, add);
    setTabOrder(remove, m_list);

    // This comes after the layout, so the dialog is complete even when the database did not open;
    // only the first fill is skipped.
    if (!m_register.IsOpen()) {
        RefuseActions(m_register.OpenError());
        return;
    }
    Run([this] { FillList(); });
}

// Column 0 takes the name and column 1 the serial number, the order in which OnRemove reads them
// back. The list is cleared before the read, so a read that fails leaves it empty, and the
// selection is lost each time.
void CD_Terminals::FillList() {
    m_list->clear();
    for (const Reader& reader : m_register.ReadReaders())
        new QTreeWidgetItem(m_list, {reader.name, reader.serial});
}

// If Run returns true with added still false, the register declined the reader and the dialog
// stays as it is. If Run returns false, the list is read again but both fields keep their texts
// for another try. Only a stored reader empties them.
void CD_Terminals::OnAdd() {
    const Reader reader{m_name->text(), m_serial->text()};
    bool added = false;
    // Without a serial number or a name nothing is run and nothing said.
    if (Run([&] { added = m_register.Add(reader); }) && !added)
        return;
    Run([this] { FillList(); });
    if (!added)
        return;
    m_serial->clear();
    m_name->clear();
    m_name->setFocus();
}

void CD_Terminals::OnRemove() {
    const int row = FirstSelectedRow(*m_list);
    if (row < 0)
        return;
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    const Reader reader{item->text(0), item->text(1)};
    if (CMessageBox::Show(
            this, FormatString(CoreTexts::ConfirmRemove, reader.name), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    // The row may be older than the database, so Remove can find nothing to delete. The list is
    // read again in either case, which also takes such a stale row away.
    Run([&] {
        if (!m_register.Remove(reader))
            ShowNotFound(reader.name);
    });
    Run([this] { FillList(); });
}

void CD_Terminals::OnRefresh() {
    ReaderSerial read;
    {
        // The inner block ends the wait cursor before the message box below can open; the result
        // is declared outside it to outlive the block.
        CWaitCursor wait;
        read = ReaderSerial::Read(m_link, m_reporter, m_singular);
    }
    // Only the serial number is new: a name already typed stays.
    if (read.result == 0)
        m_serial->setText(read.serial);
    else
        CMessageBox::Show(this, read.failure);
}
