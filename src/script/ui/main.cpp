#include "platform/db/CDatabase.h"
#include "script/ui/CBriselScriptApp.h"

int main(int argc, char** argv) {
    int code = 0;
    {
        CBriselScriptApp app(argc, argv);
        app.InitInstance();
        code = app.exec();
    }
    CDatabase::ShutdownEngine();
    return code;
}
