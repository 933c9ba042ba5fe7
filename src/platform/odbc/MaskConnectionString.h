#pragma once

#include <QString>

// The connection string as it may be shown: the value of every PWD or PASSWORD attribute
// replaced by asterisks (their number says nothing about the password's length).
QString MaskConnectionString(const QString& connectionString);

// A connection string edited from the masked form of `original`: each password still shown as
// the asterisks gets the original's value of that key back; anything typed stays as typed.
QString UnmaskConnectionString(const QString& edited, const QString& original);
