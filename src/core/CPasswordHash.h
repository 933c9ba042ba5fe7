#pragma once

#include <QString>

// The stored check value of the application password: a salted Argon2id hash, so the
// settings file never reveals the password nor lets one compute a working one.
class CPasswordHash {
public:
    // The hash text of a password; empty only when the hashing itself fails.
    static QString Make(const QString& password);
    // Whether the password matches the hash text; an empty or malformed hash matches nothing.
    static bool Verify(const QString& hash, const QString& password);

    // Puts a new password in force: the hash in force and the setting "Param1". False, with
    // nothing changed, when it cannot be hashed.
    static bool SetCurrent(QString& hashInForce, const QString& password);
};
