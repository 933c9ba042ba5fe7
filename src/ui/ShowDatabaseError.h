#pragma once

#include <QString>

class QWidget;

// The error box of a database error: "Database error:", an empty line and the text.
void ShowDatabaseError(const QString& text, QWidget* parent = nullptr);
