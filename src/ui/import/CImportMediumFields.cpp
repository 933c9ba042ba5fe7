/*
 * Builds the medium radios and the valid-from pickers on a wizard page and reads the user's choice
 * back from them. The page puts the group and the row into its own layout. The getters ask the
 * widgets directly, so there is no second copy of the choice to keep in step.
 */
#include "ui/import/CImportMediumFields.h"

#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/DateTimePickers.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using namespace ImportTexts::MediumFields;

} // namespace

CImportMediumFields::CImportMediumFields(QWidget* page, unsigned dialogId, unsigned iButtonRadio,
                                         MediaType type, const CDateTimeValue& date,
                                         const CDateTimeValue& time)
    : m_group(new QGroupBox(DialogText(dialogId, BRISEL_LABEL(iButtonRadio)), page)),
      m_type(new QButtonGroup(page)), m_date(MakeDatePicker(date, page)),
      m_time(MakeTimePicker(time, page)), m_validFrom(new QHBoxLayout) {
    auto* typeLayout = new QVBoxLayout(m_group);
    const std::pair<unsigned, MediaType> media[] = {{iButtonRadio, MediaType::IButton},
                                                    {RfCardRadio, MediaType::RfCard}};
    for (const auto& [control, value] : media) {
        auto* radio = new QRadioButton(DialogText(dialogId, control), m_group);
        // The enum value is the button's id, so that Type() can cast the checked id straight back.
        m_type->addButton(radio, int(value));
        typeLayout->addWidget(radio);
    }
    // Any type other than RfCard checks the iButton, so one radio is checked from the start and
    // checkedId() isn't -1.
    m_type->button(int(type == MediaType::RfCard ? MediaType::RfCard : MediaType::IButton))
        ->setChecked(true);

    auto* label = new QLabel(DialogText(dialogId, BRISEL_LABEL(ValidFromDate)), page);
    label->setBuddy(m_date);
    m_validFrom->addWidget(label);
    m_validFrom->addWidget(m_date);
    m_validFrom->addWidget(m_time);
    m_validFrom->addStretch();
}

void CImportMediumFields::Hide() {
    m_group->hide();
    // A layout has no hide of its own, so its widgets are hidden one by one. The stretch at the
    // end has no widget and is skipped.
    for (int i = 0; i < m_validFrom->count(); ++i) {
        if (QWidget* widget = m_validFrom->itemAt(i)->widget())
            widget->hide();
    }
}

MediaType CImportMediumFields::Type() const {
    return MediaType(m_type->checkedId());
}

CDateTimeValue CImportMediumFields::Date() const {
    return PickedDate(*m_date);
}

CDateTimeValue CImportMediumFields::Time() const {
    return PickedTime(*m_time);
}
