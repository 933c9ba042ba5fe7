#pragma once

// The one offscreen QApplication of a test program, made by the first object that needs
// it. Settings and runtime folders come from TestEnvironment in each test.
class TestApplication {
public:
    TestApplication();
};
