#pragma once

#include "core/FileChoice.h"

#include <QString>

class QWidget;

// The file dialog of a command, owned by the window: the chosen path, empty when cancelled.
QString RunFileDialog(const FileChoice& choice, QWidget* parent);
