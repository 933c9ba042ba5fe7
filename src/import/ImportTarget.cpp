/*
 * Chooses the SQL text by target; any value but Categories gets the unit call.
 */
#include "import/ImportTarget.h"

const char* ImportCall(ImportTarget target) {
    return target == ImportTarget::Categories ? "execute procedure sp_import_category( ?, ?, ?, ? )"
                                              : "execute procedure sp_import_unit( ?, ?, ?, ? )";
}
