#pragma once

#include <QString>

// The connection string as it may be shown: the value of every PWD or PASSWORD attribute
// replaced by asterisks (their number says nothing about the password's length).
QString MaskConnectionString(const QString& connectionString);
