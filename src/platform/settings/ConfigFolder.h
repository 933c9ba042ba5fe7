#pragma once

#include <QString>

// The folder of the program's settings files: $XDG_CONFIG_HOME/Veltrona, or ~/.config/Veltrona
// when the variable is unset or not absolute. No trailing "/".
QString ConfigFolder();

// Creates the folder (mode 0700) when missing. False when it is not there afterwards.
bool EnsureConfigFolder();
