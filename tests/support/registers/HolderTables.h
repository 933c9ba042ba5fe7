#pragma once

#include "registers/HolderKind.h"
#include "support/db/TestDatabase.h"

#include <ostream>
#include <string>

// The register by name ("Categories", "Units"): for the names of the tests that take it as
// their parameter, and for the parameter as GoogleTest prints it.
std::string RegisterName(const HolderKind& kind);
void PrintTo(const HolderKind* kind, std::ostream* out);

// What a register's tables hold for everyone else: its holders by ID, and its media by
// holder, media ID and valid-from.
TestDatabase::Rows StoredHolders(TestDatabase& db, const HolderKind& kind);
TestDatabase::Rows StoredMedia(TestDatabase& db, const HolderKind& kind);

// Holders 1 "Ana" and 2 "Ben"; Ana holds 0900001234567802 from 2026-01-01 08:00:00.
void AddTwoHolders(TestDatabase& db, const HolderKind& kind);
extern const TestDatabase::Rows kTwoHolders;

// From now on the database refuses every new or changed holder whose name has more than two
// characters, with the engine's "string right truncation".
void RefuseLongerNames(TestDatabase& db, const HolderKind& kind);
extern const TestDatabase::Rows kTwoHoldersMedia;
