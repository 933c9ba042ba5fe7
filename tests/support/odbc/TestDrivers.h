#pragma once

#include <QString>

// The driver files of the real drivers the tests use (installed by scripts/setup.sh). Naming
// the file keeps the tests independent of how the drivers are registered.
QString SqliteDriverFile();
QString PostgresDriverFile();
