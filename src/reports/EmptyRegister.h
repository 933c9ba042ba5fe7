#pragma once

#include "platform/db/CDatabase.h"

// A report needs readers, categories and units; the first register without any, in that
// order. Raises CDbException when they cannot be counted.
enum class EmptyRegister { None, Readers, Categories, Units };
EmptyRegister FindEmptyRegister(const DatabasePtr& database);
