#pragma once

#include "import/ImportTarget.h"

#include <QString>

class QWidget;
struct TextImportParams;

// The text import wizard for the target, starting from the file and valid-from in params.
// True when the user ended it with Finish; params then hold every choice.
bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm, TextImportParams& params,
                         QWidget* parent);
