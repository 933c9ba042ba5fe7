/*
 * Edits the actions that give a medium a code and a name from some moment on. OnAdd and OnRemove
 * each pass one change to m_register inside Run, and FillActions then reads everything again, so
 * the list follows the register and not the user's input. FillActions also fills m_actions in the
 * order of the rows; the row number is the only link between the two.
 */
#include "ui/export/CD_ZRSettings.h"

#include "core/CoreTexts.h"
#include "export/ExportTexts.h"
#include "platform/db/TimestampText.h"
#include "registers/ColumnLengths.h"
#include "resources/Texts.h"
#include "ui/CCharacterLimit.h"
#include "ui/CHexEdit.h"
#include "ui/CompleteMediaID.h"
#include "ui/DateTimePickers.h"
#include "ui/FirstSelectedRow.h"
#include "ui/FittingWidth.h"
#include "ui/PlainList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {

using namespace ExportTexts::ActionsDialog;

constexpr int HighestCode = 14;

} // namespace

CD_ZRSettings::CD_ZRSettings(const DatabasePtr& database, QWidget* parent)
    : CZRMappingDialog(Id, parent), m_register(database), m_mediaId(new CHexEdit(this)),
      m_name(new QLineEdit(this)), m_date(MakeDatePicker(CDateTimeValue::CurrentDateTime(), this)),
      m_time(MakeTimePicker(CDateTimeValue(), this)), m_code(new QComboBox(this)),
      m_list(MakePlainList({{LoadString(CoreTexts::DateTimeColumn), 120},
                            {LoadString(CoreTexts::MediumColumn), 120},
                            {LoadString(ExportTexts::CodeColumn), 48},
                            {LoadString(ExportTexts::ActionColumn), 176}},
                           this)) {
    // The entries run from 0 to 14 without a gap, so an entry's index is its code. OnAdd relies on
    // this when it stores currentIndex.
    for (int code = 0; code <= HighestCode; ++code)
        m_code->addItem(QString::number(code));
    m_name->setValidator(new CCharacterLimit(ColumnLength::ActionName, m_name));
    // The widths suit the font the dialog was drawn for; a wider one would cut the texts.
    FitColumns(*m_list, {TimestampText(CTimestamp(2028, 9, 28, 23, 58, 58)),
                         SampleMediaId(m_list->fontMetrics())});
    // The Tab key goes along the first row of fields, then the second.
    setTabOrder(m_time, m_name);

    auto* fields = new QGridLayout;
    fields->addWidget(MakeLabel(MediaIdField, m_mediaId), 0, 0);
    fields->addWidget(m_mediaId, 0, 1);
    fields->addWidget(MakeLabel(DatePicker, m_date), 0, 2);
    fields->addWidget(m_date, 0, 3);
    fields->addWidget(m_time, 0, 4);
    fields->addWidget(MakeLabel(NameField, m_name), 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(MakeLabel(CodeBox, m_code), 1, 2);
    fields->addWidget(m_code, 1, 3);
    LayOut(fields, AddButton, RemoveButton, m_list);
    // The layout is done before this check, so a dialog whose register did not open still shows
    // its controls, with an empty list.
    if (!CheckOpen(m_register.IsOpen(), m_register.OpenError()))
        return;
    Run([this] { FillActions(); });
}

// The list is emptied before the read, so if the read breaks off there is no row left that could
// point into the older m_actions.
void CD_ZRSettings::FillActions() {
    m_list->clear();
    m_actions = m_register.ReadActions();
    for (const ZRAction& action : m_actions)
        new QTreeWidgetItem(m_list, {TimestampText(action.validFrom), action.mediaId,
                                     QString::number(action.code), action.name});
}

void CD_ZRSettings::OnAdd() {
    ZRAction action;
    action.name = m_name->text();
    action.mediaId = m_mediaId->text();
    // An entry without a name or a medium is ignored without a message.
    if (action.name.isEmpty() || action.mediaId.isEmpty())
        return;
    // Reads the field once more and, on success, replaces the raw text in action.mediaId with the
    // checked ID.
    if (!CompleteMediaID(*m_mediaId, action.mediaId))
        return;
    const QDate date = m_date->date();
    const QTime time = m_time->time();
    const bool added = Run([&] {
        action.validFrom = CTimestamp(date.year(), date.month(), date.day(), time.hour(),
                                      time.minute(), time.second());
        action.code = m_code->currentIndex();
        m_register.Add(action);
    });
    // Runs after a failed add too. The fields are cleared only after a successful one, so that a
    // refused entry can be corrected and tried again; date, time and code stay as they are for the
    // next entry.
    Run([this] { FillActions(); });
    if (!added)
        return;
    m_mediaId->clear();
    m_name->clear();
    m_mediaId->setFocus();
}

void CD_ZRSettings::OnRemove() {
    const int row = FirstSelectedRow(*m_list);
    if (row < 0)
        return;
    // Taken from m_actions and not from the texts of the row, so the moment need not be read back
    // from its displayed form.
    const ZRAction action = m_actions[row];
    Run([&] { m_register.Remove(action); });
    Run([this] { FillActions(); });
}
