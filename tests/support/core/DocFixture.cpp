/*
 * Fills the process-wide globals, builds a C_BriselDoc over them and empties them again in
 * DropDocument. The destructor drops only the document, so the globals keep their values unless
 * DropDocument has run.
 */
#include "support/core/DocFixture.h"

#include "core/Globals.h"
#include "core/Settings.h"

DocFixture::DocFixture() {
    theTerms = {"Reader", "Category", "Unit", "Readers", "Categories", "Units"};
    FullRights = true;
}

DocFixture::~DocFixture() {
    document.reset();
}

void DocFixture::MakeDocument(CDocUi& ui, const DatabasePtr& database,
                              const QString& programFolder) {
    // The old document goes before the globals change, so two never exist at once.
    document.reset();
    theDatabase = database;
    AppFolder = programFolder;
    document =
        std::make_unique<C_BriselDoc>(ui, imports, reports, exports, DocContext::OfProcess());
}

void DocFixture::DropDocument() {
    document.reset();
    Settings::ReleaseInstance();
    theDatabase.reset();
    AppFolder.clear();
    theTerms = Terms();
    FullRights = false;
    ReportTitle.clear();
    LastImportFile.clear();
    LastImportConnStr.clear();
    LastFileImportDate = LastFileImportTime = LastDbImportDate = LastDbImportTime = {};
}
