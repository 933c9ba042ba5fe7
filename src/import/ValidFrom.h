#pragma once

#include "core/CDateTimeValue.h"
#include "platform/db/CTimestamp.h"

// The moment imported media are valid from: the calendar date of the one value and the time of
// day of the other, to the second. Raises CDbException when either is no date-time.
CTimestamp ValidFrom(const CDateTimeValue& date, const CDateTimeValue& time);
