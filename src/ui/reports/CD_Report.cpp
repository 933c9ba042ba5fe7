/*
 * Turns a set of controls into a ReportChoice, starting from the remembered one. The constructor
 * builds the groups, fills the three combo boxes from the database and then brings the enabled
 * states in line with the check boxes. Each filter keeps its items in the order of its combo box
 * rows, so the current row finds the ID to report on. Toggling a box only enables or disables
 * controls; their values stay and are read by Choice whatever their state.
 */
#include "ui/reports/CD_Report.h"

#include "common/TextConversion.h"
#include "platform/db/CDbException.h"
#include "reports/RememberedChoice.h"
#include "reports/ReportTexts.h"
#include "resources/Texts.h"
#include "ui/ShowDatabaseError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace ReportTextIds::ReportDialog;

// The object name is the control's number in decimal. The widget comes back with its own type, so
// that it can be created, named and assigned in one expression.
template <class Widget> Widget* Named(Widget* widget, unsigned controlId) {
    widget->setObjectName(QString::number(controlId));
    return widget;
}

QDateEdit* MakePicker(unsigned controlId, const QDate& date, QWidget* parent) {
    auto* picker = Named(new QDateEdit(date, parent), controlId);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    return picker;
}

} // namespace

CD_Report::CD_Report(const DatabasePtr& database, const Terms& terms, const QString& title,
                     Settings& settings, QWidget* parent)
    : CResourceDialog(Id, parent), m_settings(settings) {
    const ReportChoice remembered = RememberedChoice(settings, QDate::currentDate());

    auto* body = new QGridLayout;
    body->addWidget(MakeDates(remembered), 0, 0);
    body->addWidget(MakeFilter(m_categories, CategoriesGroup, terms.category, AllCategoriesBox,
                               CategoriesBox, remembered.allCategories),
                    0, 1);
    body->addWidget(
        MakeFilter(m_units, UnitsGroup, terms.unit, AllUnitsBox, UnitsBox, remembered.allUnits), 1,
        1);
    body->addWidget(MakeFilter(m_readers, ReadersGroup, terms.reader, AllReadersBox, ReadersBox,
                               remembered.allReaders),
                    2, 1);
    // Spans rows 1 and 2 of the left column, beside the unit and reader filters; the title below
    // spans both columns.
    body->addWidget(MakeGrouping(terms, remembered), 1, 0, 2, 1);

    auto* titleGroup = new QGroupBox(ControlText(TitleGroup), this);
    m_title = Named(new QLineEdit(title, titleGroup), TitleEdit);
    (new QVBoxLayout(titleGroup))->addWidget(m_title);
    body->addWidget(titleGroup, 3, 0, 1, 2);
    LayOut(body);

    ReadLists(database);
    // The boxes got their remembered state before their signals were connected, so no handler has
    // run yet. Without these calls a remembered "All" would leave its combo box or the date
    // pickers enabled until the first click.
    OnAllDates();
    OnGroupBy();
    for (const Filter* filter : {&m_categories, &m_units, &m_readers})
        OnAll(*filter);
}

QGroupBox* CD_Report::MakeDates(const ReportChoice& remembered) {
    auto* group = new QGroupBox(ControlText(RecordsGroup), this);
    m_allDates = Named(new QCheckBox(ControlText(AllDatesBox), group), AllDatesBox);
    // Set before the signal is connected: a toggle here would call OnAllDates while the pickers
    // below are still null.
    m_allDates->setChecked(remembered.allDates);
    connect(m_allDates, &QCheckBox::toggled, this, [this] { OnAllDates(); });
    m_from = MakePicker(FromPicker, remembered.dateFrom, group);
    m_to = MakePicker(ToPicker, remembered.dateTo, group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_allDates, 0, 0, 1, 2);
    layout->addWidget(MakeLabel(FromPicker, m_from), 1, 0);
    layout->addWidget(m_from, 1, 1);
    layout->addWidget(MakeLabel(ToPicker, m_to), 2, 0);
    layout->addWidget(m_to, 2, 1);
    return group;
}

// The connection keeps a reference to the filter, so the filter must live as long as the dialog,
// as its three members do. The combo box stays empty until ReadLists fills it.
QGroupBox* CD_Report::MakeFilter(Filter& filter, unsigned group, const QString& caption,
                                 unsigned allBox, unsigned combo, bool all) {
    auto* box = Named(new QGroupBox(caption, this), group);
    filter.all = Named(new QCheckBox(ControlText(allBox), box), allBox);
    filter.all->setChecked(all);
    filter.combo = Named(new QComboBox(box), combo);
    // Asks for room for 20 characters, even when the list stays empty.
    filter.combo->setMinimumContentsLength(20);
    connect(filter.all, &QCheckBox::toggled, this, [&filter] { OnAll(filter); });
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(filter.all);
    layout->addWidget(filter.combo, 1);
    return box;
}

QGroupBox* CD_Report::MakeGrouping(const Terms& terms, const ReportChoice& remembered) {
    auto* group = new QGroupBox(this);
    m_grouping = Named(new QCheckBox(ControlText(GroupByBox), group), GroupByBox);
    // Also set before connecting, since OnGroupBy needs the button group made below.
    m_grouping->setChecked(remembered.grouping);
    connect(m_grouping, &QCheckBox::toggled, this, [this] { OnGroupBy(); });
    m_groupBy = new QButtonGroup(group);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_grouping);
    // The position of a caption is its button's number and the value of groupBy: 0 for categories,
    // 1 for units, 2 for readers, 3 for the time grouping. Another order would give a remembered
    // number another meaning.
    const QString captions[] = {terms.categories, terms.units, terms.readers,
                                LoadString(ReportTextIds::TimeGrouping) +
                                    terms.categories.toLower()};
    for (int i = 0; i < 4; ++i) {
        auto* radio = Named(new QRadioButton(captions[i], group), FirstGroupRadio + i);
        m_groupBy->addButton(radio, i);
        layout->addWidget(radio);
    }
    // A remembered number outside 0 to 3 finds no button. No radio is then checked, and Choice
    // gives -1 as groupBy.
    if (QAbstractButton* chosen = m_groupBy->button(remembered.groupBy))
        chosen->setChecked(true);
    layout->addStretch();
    return group;
}

void CD_Report::ReadLists(const DatabasePtr& database) {
    // The lists are read one after the other, and an error keeps those already read. If the units
    // fail, the categories can still be chosen, while units and readers stay empty.
    try {
        const CReportLists lists(database);
        m_categories.items = lists.Categories();
        m_units.items = lists.Units();
        m_readers.items = lists.Readers();
    } catch (const CDbException& error) {
        ShowDatabaseError(ToWide(error.what()), this);
    }
    // Runs after an error too, so that the lists that were read reach their combo boxes. An empty
    // list gets row -1, which OnOK takes as nothing selected.
    for (Filter* filter : {&m_categories, &m_units, &m_readers}) {
        for (const CReportLists::Item& item : filter->items)
            filter->combo->addItem(item.name);
        filter->combo->setCurrentIndex(filter->items.empty() ? -1 : 0);
    }
}

void CD_Report::OnAllDates() {
    m_from->setEnabled(!m_allDates->isChecked());
    m_to->setEnabled(!m_allDates->isChecked());
}

// Disabled radios keep their check mark, so the chosen grouping is back when the box is checked
// again.
void CD_Report::OnGroupBy() {
    for (QAbstractButton* radio : m_groupBy->buttons())
        radio->setEnabled(m_grouping->isChecked());
}

void CD_Report::OnAll(const Filter& filter) {
    filter.combo->setEnabled(!filter.all->isChecked());
}

// Gives an empty string when no row is current, as with an empty list. The "All" box is not looked
// at here.
QString CD_Report::SelectedId(const Filter& filter) {
    const int index = filter.combo->currentIndex();
    return index >= 0 && index < static_cast<int>(filter.items.size())
               ? filter.items[static_cast<size_t>(index)].id
               : QString();
}

// Dates and IDs are filled in even where an "All" box makes them irrelevant. With all categories
// checked and the first row current, allCategories is true and categoryId still holds that row's
// ID, so the flags must be looked at before the values.
ReportChoice CD_Report::Choice() const {
    ReportChoice choice;
    choice.dateFrom = m_from->date();
    choice.dateTo = m_to->date();
    choice.allDates = m_allDates->isChecked();
    choice.grouping = m_grouping->isChecked();
    choice.groupBy = m_groupBy->checkedId();
    choice.allCategories = m_categories.all->isChecked();
    choice.allUnits = m_units.all->isChecked();
    choice.allReaders = m_readers.all->isChecked();
    choice.categoryId = SelectedId(m_categories);
    choice.unitId = SelectedId(m_units);
    choice.readerId = SelectedId(m_readers);
    choice.title = m_title->text();
    return choice;
}

// A filter in use without a selection ends this silently, with nothing remembered. An empty list
// therefore lets the dialog close only while its "All" box is checked.
void CD_Report::OnOK() {
    for (const Filter* filter : {&m_categories, &m_units, &m_readers})
        if (!filter->all->isChecked() && filter->combo->currentIndex() < 0)
            return;
    RememberChoice(m_settings, Choice());
    accept();
}
