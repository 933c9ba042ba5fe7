#pragma once

#include "import/ImportTarget.h"

#include <QStringList>

class TestDatabase;

// "id|name|media|valid from" of every holder of the register with its media ("<null>" for
// a holder without one), sorted.
QStringList ImportedHolders(TestDatabase& database, ImportTarget target);
