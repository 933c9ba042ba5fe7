#pragma once

#include "platform/db/CTimestamp.h"

#include <QString>

// "2024-01-31 07:00:00", the form of the register lists, messages and the report XML.
QString TimestampText(const CTimestamp& time);
