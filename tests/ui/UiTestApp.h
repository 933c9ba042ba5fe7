#pragma once

#include <QApplication>

// The one QApplication of a test program, made by the first fixture that needs it. Settings
// and runtime folders come from TestEnvironment in each test.
class UiTestApp {
public:
    UiTestApp();
};
