#pragma once

#include "core/CDateTimeValue.h"

class QDateEdit;
class QTimeEdit;
class QWidget;

// The date and time pickers of the dialogs: a short date with a drop-down calendar, and a time
// of day to the second with spin buttons. Each shows one part of a date-time value.
// An invalid value shows today, or midnight.
QDateEdit* MakeDatePicker(const CDateTimeValue& value, QWidget* parent);
QTimeEdit* MakeTimePicker(const CDateTimeValue& value, QWidget* parent);

// What a picker holds as a date-time: the date at midnight, the time on the day that
// time-of-day values stand on (30 December 1899).
CDateTimeValue PickedDate(const QDateEdit& picker);
CDateTimeValue PickedTime(const QTimeEdit& picker);
