#pragma once

#include <QString>

class COdbcConnection;

// Opens the connection to ZentraReports for one export; a string that ends inside braces is
// refused before anything is connected.
void OpenZentraReports(COdbcConnection& connection, const QString& connectionString);

// The connection string to reach ZentraReports with through the driver of that file name.
// psqlODBC guards each statement of a transaction with a savepoint of its own, a second round
// trip per call; since the export undoes its whole transaction on any failure, that driver is
// asked to roll back just so, unless the connection string chooses its rollback itself.
QString ZentraReportsConnectionString(const QString& driverName, const QString& connectionString);
