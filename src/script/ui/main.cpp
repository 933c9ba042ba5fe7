#include "platform/db/CDatabase.h"
#include "platform/db/EngineExit.h"
#include "platform/os/CTerminationSignals.h"
#include "script/ui/CBriselScriptApp.h"

int main(int argc, char** argv) {
    // Before any thread is started: every later one keeps them held too.
    CTerminationSignals::Hold();
    EngineExit::TakeOver();
    int code = 0;
    {
        CBriselScriptApp app(argc, argv);
        app.InitInstance();
        code = app.exec();
    }
    CDatabase::ShutdownEngine();
    return code;
}
