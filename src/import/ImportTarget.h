#pragma once

// The register an import fills.
enum class ImportTarget { Categories, Units };

// The procedure that adds or renames one holder and assigns its medium: ID, name, media ID and
// valid-from in, "result" 0 out when the medium was assigned.
const char* ImportCall(ImportTarget target);
