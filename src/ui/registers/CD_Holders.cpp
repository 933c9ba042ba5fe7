#include "ui/registers/CD_Holders.h"

#include "core/CoreTexts.h"
#include "registers/ColumnLengths.h"
#include "registers/RegisterTexts.h"
#include "resources/Texts.h"
#include "ui/CHexEdit.h"
#include "ui/CMessageBox.h"
#include "ui/CSortListCtrl.h"
#include "ui/CompleteMediaID.h"
#include "ui/DateTimePickers.h"
#include "ui/FirstSelectedRow.h"
#include "ui/FittingWidth.h"
#include "ui/registers/CD_Entry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using namespace RegisterTexts::HolderDialogs;

// Which of the listed media a row of the sortable media list shows.
constexpr int MediumRole = Qt::UserRole + 1;

} // namespace

CD_Holders::CD_Holders(const HolderKind& kind, const DatabasePtr& database,
                       CHolderRegister::LogSink log, const QString& plural, const QString& singular,
                       ReadMedium readMedium, QWidget* parent)
    : CRegisterDialog(kind.dialogId, parent), m_register(kind, database, std::move(log)),
      m_singular(singular), m_readMedium(std::move(readMedium)) {
    setWindowTitle(plural);
    auto* panels = new QHBoxLayout;
    // The order matters: the media panel asks m_register for its kind, and Reload() needs the
    // lists of both panels.
    panels->addLayout(MakeHolderPanel(), 1);
    panels->addLayout(MakeMediaPanel(), 1);
    LayOut(panels);
    // Enter in the media-ID field adds the medium.
    m_addMedium->setDefault(true);

    // Logged before the check, so an opening that failed is logged as well. In that case the lists
    // stay empty and the actions are refused.
    m_register.LogOpened();
    if (!m_register.IsOpen()) {
        RefuseActions(m_register.OpenError());
        return;
    }
    Reload();
}

QLayout* CD_Holders::MakeHolderPanel() {
    m_holders = new CSortListCtrl(this);
    // Each heading is a title and a width, and semicolons part the headings: with "Name" as the
    // column text this gives "ID,48;Name,180".
    m_holders->SetHeadings(
        FormatText(QStringLiteral("ID,48;%s,180"), {LoadString(CoreTexts::NameColumn)}));
    connect(m_holders, &QTreeWidget::itemSelectionChanged, this, [this] { FillMedia(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(AddButton, [this] { OnAdd(); }));
    buttons->addWidget(MakeButton(EditButton, [this] { OnEdit(); }));
    buttons->addWidget(MakeButton(RemoveButton, [this] { OnRemove(); }));
    auto* panel = new QVBoxLayout;
    panel->addWidget(m_holders);
    panel->addLayout(buttons);
    return panel;
}

QLayout* CD_Holders::MakeMediaPanel() {
    // Made in the order of the Tab key.
    m_mediaId = new CHexEdit(this);
    QPushButton* read = MakeButton(ReadButton, [this] { OnReadMediaID(); });
    m_date = MakeDatePicker(CDateTimeValue::CurrentDateTime(), this, PickerYear::FourDigits);
    m_date->setAlignment(Qt::AlignRight);
    m_time = MakeTimePicker(CDateTimeValue(), this);
    m_addMedium = MakeButton(AddMediumButton, [this] { OnAddMediaID(); });
    QPushButton* remove = MakeButton(RemoveMediumButton, [this] { OnRemoveMediaID(); });
    m_mediaList = new CSortListCtrl(this);
    m_mediaList->SetHeadings(
        FormatText(QStringLiteral("%s,116;%s,116"),
                   {LoadString(CoreTexts::DateTimeColumn), LoadString(CoreTexts::MediumColumn)}));
    // Comes after SetHeadings(), whose widths of 116 are only the start.
    FitMediaColumns();

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(MediaIdField, m_mediaId), 0, 0);
    grid->addWidget(m_mediaId, 0, 1);
    grid->addWidget(read, 0, 2);
    grid->addWidget(MakeLabel(DatePicker, m_date), 1, 0);
    grid->addWidget(m_date, 1, 1);
    grid->addWidget(m_time, 1, 2);
    auto* mediumButtons = new QHBoxLayout;
    mediumButtons->addStretch();
    mediumButtons->addWidget(m_addMedium);
    mediumButtons->addWidget(remove);

    auto* panel = new QVBoxLayout;
    panel->addLayout(grid);
    panel->addLayout(mediumButtons);
    panel->addWidget(MakeLabel(m_register.Kind().mediaListId, m_mediaList));
    panel->addWidget(m_mediaList);
    return panel;
}

// The sample date goes through the same ValidFromText() as the listed rows, so a change of that
// format carries over to the width.
void CD_Holders::FitMediaColumns() {
    // The widths suit the font the dialog was drawn for; a wider one would cut the texts.
    FitColumns(*m_mediaList, {HolderMedium{CTimestamp(2028, 9, 28, 23, 58, 58), {}}.ValidFromText(),
                              SampleMediaId(m_mediaList->fontMetrics())});
}

std::optional<Holder> CD_Holders::SelectedHolder() const {
    const int row = FirstSelectedRow(*m_holders);
    if (row < 0)
        return std::nullopt;
    // The holder is rebuilt from the row's texts, so column 0 must stay the ID and column 1 the
    // name, as FillHolders() adds them.
    const QTreeWidgetItem* item = m_holders->topLevelItem(row);
    return Holder{item->text(0), item->text(1)};
}

void CD_Holders::Change(const QString& title, const Holder& start,
                        const std::optional<Holder>& old) {
    using Refusal = CHolderRegister::Refusal;
    CD_Entry entry(this);
    entry.SetTitle(title);
    entry.SetLimits(ColumnLength::HolderId, ColumnLength::HolderName);
    entry.SetID(start.id);
    entry.SetName(start.name);
    while (entry.exec() == QDialog::Accepted) {
        const Holder entered{entry.ID(), entry.Name()};
        Refusal refusal = old ? m_register.CheckEdit(*old, entered) : m_register.CheckNew(entered);
        if (refusal == Refusal::None && !Run([&] {
                refusal = old ? m_register.Edit(*old, entered) : m_register.Add(entered);
            })) {
            // The engine's text has been shown; the entry comes back over the lists read again.
            Reload(old ? old->id : QString());
            continue;
        }
        switch (refusal) {
        case Refusal::None:
            m_mediaId->clear();
            Reload(entered.id);
            return;
        case Refusal::Gone: // no entry can change a holder that is not there
            ShowNotFound(old->id);
            Reload(old->id);
            return;
        case Refusal::Incomplete:
        case Refusal::IdExists:
            CMessageBox::Show(this,
                              LoadString(refusal == Refusal::Incomplete ? RegisterTexts::Incomplete
                                                                        : RegisterTexts::IdTaken),
                              QMessageBox::Critical);
            break;
        }
    }
}

void CD_Holders::OnAdd() {
    Change(FormatString(RegisterTexts::NewHolder, m_singular), {}, std::nullopt);
}

void CD_Holders::OnEdit() {
    const std::optional<Holder> old = SelectedHolder();
    if (old)
        Change(FormatString(RegisterTexts::EditHolder, m_singular), *old, old);
}

void CD_Holders::OnRemove() {
    const std::optional<Holder> holder = SelectedHolder();
    if (!holder)
        return;
    // Only Yes removes; No and Cancel both leave the register as it is.
    if (CMessageBox::Show(
            this, FormatString(CoreTexts::ConfirmRemove, holder->name), QMessageBox::NoIcon,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    Run([&] {
        if (!m_register.Remove(*holder))
            ShowNotFound(holder->id);
    });
    // Without an ID nothing is selected afterwards, and the media list stays empty.
    Reload();
}

void CD_Holders::OnAddMediaID() {
    const std::optional<Holder> holder = SelectedHolder();
    if (!holder)
        return;
    QString mediaId = m_mediaId->text();
    // A false result ends the action before anything is written.
    if (!CompleteMediaID(*m_mediaId, mediaId))
        return;
    const QDate date = m_date->date();
    const QTime time = m_time->time();
    // A medium in use still counts as a completed run: the message comes from inside the lambda
    // and only the media are read again. When Run() returns false, the holders are read again too,
    // with this one selected if it is still listed.
    const bool ran = Run([&] {
        const CTimestamp validFrom(date.year(), date.month(), date.day(), time.hour(),
                                   time.minute(), time.second());
        if (!m_register.AddMedium(*holder, mediaId, validFrom))
            CMessageBox::Show(this, LoadString(RegisterTexts::MediumInUse), QMessageBox::Critical);
    });
    // The field and the pickers keep their values for the next medium.
    ran ? FillMedia() : Reload(holder->id);
}

void CD_Holders::OnRemoveMediaID() {
    const std::optional<Holder> holder = SelectedHolder();
    const int row = FirstSelectedRow(*m_mediaList);
    if (!holder || row < 0)
        return;
    // Sorting moves rows, so the row number says nothing about the place in m_media; the index
    // kept in the item does.
    const auto index = m_mediaList->topLevelItem(row)->data(0, MediumRole).toULongLong();
    const HolderMedium medium = m_media.at(index);
    const bool ran = Run([&] {
        if (!m_register.RemoveMedium(*holder, medium))
            ShowNotFound(medium.mediaId);
    });
    ran ? FillMedia() : Reload(holder->id);
}

// Without a reader function, or after a cancelled reading, the field keeps what was typed.
void CD_Holders::OnReadMediaID() {
    const QString mediaId = m_readMedium ? m_readMedium() : QString();
    if (!mediaId.isEmpty())
        m_mediaId->setText(mediaId);
}

void CD_Holders::Reload(const QString& selectId) {
    Run([&] { FillHolders(selectId); });
}

void CD_Holders::FillHolders(const QString& selectId) {
    // Both lists are emptied before the reading, so a failed one leaves no outdated rows. The
    // media must go here as well, because without a new selection nothing below calls FillMedia().
    m_holders->DeleteAllItems();
    m_mediaList->DeleteAllItems();
    m_media.clear();
    for (const Holder& holder : m_register.ReadHolders())
        m_holders->AddItem({holder.id, holder.name});
    // The holder is looked up by its ID once the list is complete, as a sortable list needn't keep
    // the order of adding. Selecting it calls FillMedia() at once, so its Run() is entered while
    // the one of Reload() is still going on.
    for (int row = 0; row < m_holders->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_holders->topLevelItem(row);
        if (!selectId.isEmpty() && item->text(0) == selectId) {
            m_holders->setCurrentItem(item); // its media fill the right list
            break;
        }
    }
}

// Runs on each change of the selection in the left list; with nothing selected it just empties the
// right one.
void CD_Holders::FillMedia() {
    m_mediaList->DeleteAllItems();
    m_media.clear();
    const std::optional<Holder> holder = SelectedHolder();
    if (!holder)
        return;
    // If the reading fails, m_media stays empty and the loop below adds no rows.
    Run([&] { m_media = m_register.ReadMedia(holder->id); });
    // The index goes into the item right after adding, while the returned row is still its place.
    // If sorting later moves the item of m_media[2] to the top, its data still says 2.
    for (std::size_t i = 0; i < m_media.size(); ++i) {
        const int row = m_mediaList->AddItem({m_media[i].ValidFromText(), m_media[i].mediaId});
        m_mediaList->topLevelItem(row)->setData(0, MediumRole, QVariant::fromValue(i));
    }
}
