/*
 * Hands out the driver files named by build-time macros.
 */
#include "support/odbc/TestDrivers.h"

QString SqliteDriverFile() {
    return BRISEL_SQLITE_ODBC_DRIVER;
}

QString PostgresDriverFile() {
    return BRISEL_POSTGRES_ODBC_DRIVER;
}
