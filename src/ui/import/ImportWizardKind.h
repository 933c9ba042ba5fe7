#pragma once

#include "import/ImportTarget.h"

// Where an import wizard reads from.
enum class ImportSource { Text, Database };

// One of the four import wizards: its source, its register and the dialog ids under which the
// text table keeps the texts of its four pages.
struct ImportWizardKind {
    ImportSource source;
    ImportTarget target;
    unsigned welcomePage;
    unsigned sourcePage;
    unsigned columnsPage;
    unsigned overviewPage;
    // The units-from-database welcome page shows its title in the page's own font.
    bool boldWelcomeTitle;
};

const ImportWizardKind& WizardKindOf(ImportSource source, ImportTarget target);
