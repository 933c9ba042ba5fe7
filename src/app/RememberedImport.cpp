/*
 * Ties the globals of each import kind to their own settings keys, so that Load and Save can move
 * the values between those globals and the store.
 */
#include "app/RememberedImport.h"

#include "core/Globals.h"
#include "core/Settings.h"

namespace {

// RememberedImport holds a reference to its keys, so both sets need static storage; a temporary
// would leave it dangling.
const RememberedImport::Keys TextKeys{"ImportFile", "LastFileDate", "LastFileTime"};
const RememberedImport::Keys DbKeys{"ImportDB", "LastDBDate", "LastDBTime"};

} // namespace

RememberedImport RememberedImport::OfTextImports() {
    return {LastImportFile, LastFileImportDate, LastFileImportTime, TextKeys};
}

RememberedImport RememberedImport::OfDbImports() {
    return {LastImportConnStr, LastDbImportDate, LastDbImportTime, DbKeys};
}

// Const still lets it overwrite the globals, since the members are references.
void RememberedImport::Load(Settings& settings) const {
    source = settings.GetString(keys.source, QString());
    validFromDate = settings.GetDateTime(keys.validFromDate, CDateTimeValue::CurrentDateTime());
    validFromTime = settings.GetDateTime(keys.validFromTime, CDateTimeValue());
}

void RememberedImport::Save(Settings& settings) const {
    settings.SetString(keys.source, source);
    settings.SetDateTime(keys.validFromDate, validFromDate);
    settings.SetDateTime(keys.validFromTime, validFromTime);
}
