#pragma once

#include "core/CDateTimeValue.h"
#include "import/MediaType.h"

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QTimeEdit;
class QWidget;

// The medium type and the valid-from date and time of an import wizard's columns page, with
// their texts from the page's dialog: the group is labelled, and its first radio named, by
// the iButton radio's control id.
class CImportMediumFields {
public:
    CImportMediumFields(QWidget* page, unsigned dialogId, unsigned iButtonRadio, MediaType type,
                        const CDateTimeValue& date, const CDateTimeValue& time);

    QGroupBox* TypeGroup() const { return m_group; }
    // The label, the date and the time in a row.
    QHBoxLayout* ValidFromRow() const { return m_validFrom; }
    // Hides the type and the valid-from, which then stay as they started.
    void Hide();

    MediaType Type() const;
    CDateTimeValue Date() const;
    CDateTimeValue Time() const;

private:
    QGroupBox* m_group;
    QButtonGroup* m_type;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QHBoxLayout* m_validFrom;
};
