#include "support/gui/TestApplication.h"

#include "support/env/TestEnvironment.h"

#include <QApplication>

#include <cerrno>
#include <cstdlib>

TestApplication::TestApplication() {
    // Made once and never destroyed: destroying it among the exit handlers, after other
    // statics of Qt are gone, crashes the test program on its way out.
    static QApplication* app = nullptr;
    if (app)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Whatever Qt reads or writes while it starts stays out of the user's folders.
    const TestEnvironment startup;
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    app = new QApplication(argc, argv);
}
