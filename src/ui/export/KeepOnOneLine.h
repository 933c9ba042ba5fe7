#pragma once

class QPlainTextEdit;

// Makes the edit hold one line, shown wrapped over its rows: Enter goes on to the dialog, which
// presses its default button, and a line break pasted, dropped or set is taken out again.
void KeepOnOneLine(QPlainTextEdit& edit);
