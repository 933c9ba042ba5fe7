#pragma once

#include <QString>

// The folder of the running program, with its trailing "/"; empty when it cannot be found.
QString ExecutableFolder();
