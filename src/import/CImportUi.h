#pragma once

#include "import/ImportTarget.h"

#include <QString>

struct TextImportParams;

// What the import commands ask of the windows above the document, on the GUI thread.
class CImportUi {
public:
    virtual ~CImportUi() = default;

    // The text import wizard for the target, its pages titled with the plural term and starting
    // from the given choices. True when it ended with Finish; the choices are then the user's.
    virtual bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                                     TextImportParams& params) = 0;
    // Writes the remembered choices, with the terms, to the settings store.
    virtual void SaveTerms() = 0;

protected:
    CImportUi() = default;
};
