#pragma once

#include <QString>

// Why a connection string the user gave must not be handed to a driver, empty when it may: a
// value whose brace is never closed takes in the rest of the string and whatever is added to
// it, so the driver would get other attributes than the user wrote.
QString ConnectionStringFault(const QString& connectionString);
