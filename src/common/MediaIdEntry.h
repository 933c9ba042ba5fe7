#pragma once

#include "common/MediaId.h"

#include <QString>

// A media ID as the user typed it in a register, or as a row of an import holds it: the 8-digit
// short form printed on a medium or the full 16 digits with their CRC pair in front; an import
// also takes the 14 digits without the CRC pair.
struct MediaIdEntry {
    enum class Outcome {
        Accepted,
        Malformed, // not hexadecimal digits of one of the lengths taken
        CrcError,  // 16 digits whose CRC pair does not match the other seven pairs
    };
    enum class Source { Register, Import };

    Outcome outcome = Outcome::Malformed;
    // When accepted: the 16 upper-case digits to store.
    QString mediaId;

    // The short form is widened with the family code (a register's is always the iButton's)
    // and gets its CRC in front, so both forms of one medium give the same text.
    static MediaIdEntry Complete(const QString& typed, Source source = Source::Register,
                                 QLatin1String familyCode = FamilyCodeIButton);
};
