/*
 * Stores each call's arguments in a PostgreSQL table and reads them back. The constructor runs the
 * schema statements first; afterwards Received lists the rows, while CallWaits looks in pg_locks
 * for a blocked call.
 */
#include "support/export/ZentraReportsTestDatabase.h"

#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"

ZentraReportsTestDatabase::ZentraReportsTestDatabase() {
    Execute(Schema());
}

QStringList ZentraReportsTestDatabase::Schema() {
    // The deferred constraint lets a repeated medium and minute insert and is checked at commit.
    // The lock comes before the insert, so a held call draws its serial number only once it goes
    // on.
    return {"CREATE TABLE received (call SERIAL PRIMARY KEY, medium TEXT, day TEXT, "
            "minute TEXT, constant TEXT, terminal INTEGER, action INTEGER, "
            "CONSTRAINT once UNIQUE (medium, minute) DEFERRABLE INITIALLY DEFERRED)",
            "CREATE FUNCTION spMorvexReg(TEXT, TEXT, TEXT, TEXT, INTEGER, INTEGER) RETURNS VOID "
            "AS $$ BEGIN IF $1 = '" +
                RefusedMedium + "' THEN RAISE EXCEPTION 'medium % refused', $1; END IF; IF $1 = '" +
                HeldMedium + "' THEN PERFORM pg_advisory_xact_lock(" + QString::number(HeldLock) +
                "); END IF; "
                "INSERT INTO received (medium, day, minute, constant, terminal, action) "
                "VALUES ($1, $2, $3, $4, $5, $6); END $$ LANGUAGE plpgsql"};
}

bool ZentraReportsTestDatabase::CallWaits(const COdbcConnection& connection) {
    COdbcStatement waiting(connection);
    // A single-key advisory lock shows its low 32 bits as objid, so 4711 appears unchanged; NOT
    // granted leaves out the holder.
    waiting.Execute("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
                    "AND objid = " +
                    QString::number(HeldLock) +
                    " AND database = (SELECT oid FROM pg_database WHERE datname = "
                    "current_database())");
    return waiting.Fetch() && waiting.Text(1) != "0";
}

QStringList ZentraReportsTestDatabase::Received() const {
    // A separate session sees only committed rows.
    COdbcConnection connection;
    connection.Open(ConnectionString());
    COdbcStatement query(connection);
    // concat_ws skips a NULL together with its separator, so such a row has fewer than six fields.
    query.Execute("SELECT concat_ws('|', medium, day, minute, constant, terminal, action) "
                  "FROM received ORDER BY call");
    QStringList rows;
    while (query.Fetch())
        rows << query.Text(1).value_or(QString());
    return rows;
}
