#pragma once

#include "import/ImportTarget.h"

#include <QString>

class QWidget;
struct DbImportParams;

// The database import wizard for the target, starting from the connection string and
// valid-from in params. True when the user ended it with Finish; params then hold every choice.
bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm, DbImportParams& params,
                       QWidget* parent);
