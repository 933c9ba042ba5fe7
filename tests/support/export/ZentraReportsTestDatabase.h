#pragma once

#include "support/pg/PgTestDatabase.h"

#include <QStringList>

class COdbcConnection;

// ZentraReports as the export tests see it: a database of the suite's PostgreSQL server whose
// procedure spMorvexReg keeps each call's six values, in the order of the calls, in the table
// "received". A call for the medium RefusedMedium raises, one for HeldMedium waits while
// another session holds the advisory lock HeldLock, and a run whose calls repeat one
// registration (the same medium and minute) fails at its commit.
class ZentraReportsTestDatabase : public PgTestDatabase {
public:
    static inline const QString RefusedMedium = QStringLiteral("DEADBEEF");
    static inline const QString HeldMedium = QStringLiteral("B10CCED0");
    static constexpr int HeldLock = 4711;

    ZentraReportsTestDatabase();

    // The statements that make the table and the procedure in an empty database.
    static QStringList Schema();

    // Each call's values joined by "|", in the order the calls were made.
    QStringList Received() const;

    // Whether a call waits for HeldLock, asked on a connection to this database. The lock
    // belongs to the database, so that tests side by side on the server don't meet.
    static bool CallWaits(const COdbcConnection& connection);
};
