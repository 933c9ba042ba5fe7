#pragma once

#include "platform/db/CTimestamp.h"

#include <QString>

// Whether two holder IDs are one to the database, for which blanks at the end of a text do
// not count.
bool SameHolderId(const QString& a, const QString& b, Qt::CaseSensitivity letterCase);

// A category or a unit as the register lists it.
struct Holder {
    QString id;
    QString name;

    friend bool operator==(const Holder&, const Holder&) = default;
};

// One medium of a holder, valid from a date and time on.
struct HolderMedium {
    CTimestamp validFrom;
    QString mediaId;

    // "2026-01-31 08:00:00", as the list shows it and the log writes it.
    QString ValidFromText() const;

    friend bool operator==(const HolderMedium&, const HolderMedium&) = default;
};
