#include "UiTestApp.h"

#include <cstdlib>

UiTestApp::UiTestApp() {
    // Made once and never destroyed: destroying it among the exit handlers, after other
    // statics of Qt are gone, crashes the test program on its way out.
    static QApplication* app = nullptr;
    if (app)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}
