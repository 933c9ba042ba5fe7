#include "brisel/C_BriselApp.h"
#include "platform/os/CTerminationSignals.h"

#include "platform/db/CDatabase.h"
#include "platform/db/EngineExit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before any thread is started: every later one keeps them held too.
    CTerminationSignals::Hold();
    EngineExit::TakeOver();
    QApplication application(argc, argv);
    const int code = C_BriselApp().Run();
    CDatabase::ShutdownEngine();
    return code;
}
