#include "app/C_BriselApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return C_BriselApp().Run();
}
