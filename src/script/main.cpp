/*
 * Creates the application, opens its window and runs the event loop.
 */
#include "script/CBriselScriptApp.h"

int main(int argc, char** argv) {
    CBriselScriptApp app(argc, argv);
    app.InitInstance();
    return app.exec();
}
