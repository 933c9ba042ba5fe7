#pragma once

#include <QString>

class QWidget;

// Select... of a dialog that keeps a connection string: the connection dialog opens on the
// string when there is one, for a new source otherwise. True when the user chose a string,
// which then replaces the given one; Cancel leaves it as it was.
bool ChooseConnectionString(QWidget* owner, QString& connectionString);
