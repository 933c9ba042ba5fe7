#include "app/CTerminationSignals.h"
#include "app/C_BriselApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before any thread is started: every later one keeps them held too.
    CTerminationSignals::Hold();
    QApplication application(argc, argv);
    return C_BriselApp().Run();
}
