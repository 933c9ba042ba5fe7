#pragma once

#include <QString>
#include <optional>

// Texts kept in the settings for the current user only: encrypted with a random per-user key
// in ConfigFolder() + "/brisel.key" (mode 0600), stored as "protected:" + base64.

// The stored form of a text; nothing when no key can be read or made.
std::optional<QString> ProtectString(const QString& plain);

// The text of a stored value: a protected one decrypted (nothing when that fails), any other
// value as it stands, so that plain values written before are still read.
std::optional<QString> UnprotectString(const QString& stored);

bool IsProtectedString(const QString& stored);
