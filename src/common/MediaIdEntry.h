#pragma once

#include <QString>

// A media ID as the user typed it in a register: the 8-digit short form printed on an iButton
// or the full 16 digits with their CRC pair in front.
struct MediaIdEntry {
    enum class Outcome {
        Accepted,
        Malformed, // neither 8 nor 16 hexadecimal digits
        CrcError,  // 16 digits whose CRC pair does not match the other seven pairs
    };

    Outcome outcome = Outcome::Malformed;
    // When accepted: the 16 upper-case digits to store.
    QString mediaId;

    // The short form is widened with the iButton family code and gets its CRC in front, so
    // both forms of one medium give the same text.
    static MediaIdEntry Complete(const QString& typed);
};
