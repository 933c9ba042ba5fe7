#pragma once

#include "import/ImportTarget.h"

#include <QString>

struct DbImportParams;
struct TextImportParams;

// What the import commands ask of the windows above the document, on the GUI thread.
class CImportUi {
public:
    virtual ~CImportUi() = default;

    // The text import wizard for the target, its pages titled with the plural term and starting
    // from the given choices. True when it ended with Finish; the choices are then the user's.
    virtual bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                                     TextImportParams& params) = 0;
    // The database import wizard, as the text one: true when it ended with Finish.
    virtual bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                                   DbImportParams& params) = 0;
    // The progress box of the database imports. The first text opens it, on the GUI thread;
    // later texts may come from the thread that runs the import, while the GUI thread keeps
    // its loop going, and the box shows the latest of them. Closed on the GUI thread.
    virtual void ShowProgressBox(const QString& text) = 0;
    virtual void CloseProgressBox() = 0;

protected:
    CImportUi() = default;
};
