#pragma once

#include "core/CDateTimeValue.h"

class QDateEdit;
class QTimeEdit;
class QWidget;

// The date and time pickers of the dialogs: a short date with a drop-down calendar, and a time
// of day to the second with spin buttons. Each shows one part of a date-time value.
// An invalid value shows today, or midnight.
// The date is written as the locale's short date, or with the year always in full.
enum class PickerYear { AsLocale, FourDigits };
QDateEdit* MakeDatePicker(const CDateTimeValue& value, QWidget* parent,
                          PickerYear year = PickerYear::AsLocale);
QTimeEdit* MakeTimePicker(const CDateTimeValue& value, QWidget* parent);

// What a picker holds as a date-time: the date at midnight, the time on the day that
// time-of-day values stand on (30 December 1899).
CDateTimeValue PickedDate(const QDateEdit& picker);
CDateTimeValue PickedTime(const QTimeEdit& picker);
