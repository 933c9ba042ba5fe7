#pragma once

class QLineEdit;
class QWidget;

// An edit whose characters are hidden, named for lookups.
QLineEdit* MakePasswordEdit(QWidget* parent, const char* name);

// The one message of every refused password entry.
void ShowPasswordError(QWidget* parent);
