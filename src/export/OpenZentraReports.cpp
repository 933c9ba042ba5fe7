/*
 * Connects to the outside database in one or two steps: the first connection reveals the driver,
 * and a second is made only when that driver calls for a longer connection string.
 */
#include "export/OpenZentraReports.h"

#include "core/ConnectionStringFault.h"
#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"

namespace {

const QString RollbackOption = QStringLiteral("Protocol");
// Protocol 7.4, a failed statement rolls back the whole transaction.
const QString WholeTransaction = QStringLiteral("7.4-1");

} // namespace

void OpenZentraReports(COdbcConnection& connection, const QString& connectionString) {
    if (const QString fault = ConnectionStringFault(connectionString); !fault.isEmpty())
        throw COdbcException(fault.toStdString());
    connection.Open(connectionString);
    // The driver's name comes from the open connection, which is why the string is first used
    // unchanged.
    const QString wanted = ZentraReportsConnectionString(connection.DriverName(), connectionString);
    if (wanted == connectionString)
        return;
    connection.Close();
    connection.Open(wanted);
}

QString ZentraReportsConnectionString(const QString& driverName, const QString& connectionString) {
    if (!driverName.startsWith(QLatin1String("psqlodbc"), Qt::CaseInsensitive) ||
        CConnectionString(connectionString).Has(RollbackOption))
        return connectionString;
    QString wanted = connectionString;
    // "DSN=zr" becomes "DSN=zr;Protocol=7.4-1"; an empty string or one that ends in a semicolon
    // gets no extra separator.
    if (!wanted.isEmpty() && !wanted.endsWith(';'))
        wanted += ';';
    return wanted + RollbackOption + '=' + WholeTransaction;
}
