// Times how long the columns page of the text import takes to appear, from Next on the file
// page until the page is painted, for a first line of many fields, and how long its ID box
// takes to open; the goal is at most 2 s for the page with 100,000 fields. Smaller lines show
// how the times grow with the fields.

#include "support/env/Seconds.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/TestApplication.h"
#include "ui/import/CPP_ImportTxtColumns.h"
#include "ui/import/CPP_ImportTxtFile.h"

#include <QApplication>
#include <QComboBox>
#include <QWizard>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray Line(int fields) {
    QByteArray line;
    for (int i = 0; i < fields; ++i)
        line += (i ? "," : "") + QByteArray::number(i);
    return line + "\r\n";
}

struct Times {
    double page;
    double box;
};

Times Appearance(const QString& path) {
    TextImportParams params;
    params.filePath = path;
    QWizard wizard;
    auto* file = new CPP_ImportTxtFile(202, path);
    wizard.addPage(file);
    wizard.addPage(new CPP_ImportTxtColumns(203, *file, params));
    wizard.show();
    QApplication::processEvents();
    Times times{};
    times.page = Seconds([&] {
        wizard.next();
        wizard.currentPage()->grab();
        QApplication::processEvents();
    });
    auto* box = wizard.currentPage()->findChild<QComboBox*>();
    times.box = Seconds([&] {
        box->showPopup();
        QApplication::processEvents();
    });
    box->hidePopup();
    return times;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication qt;
    TestEnvironment env;
    const QString path = env.root() + "/wide.csv";
    const int widest = argc > 1 ? std::atoi(argv[1]) : 100000;
    for (const int fields : {widest / 10, widest / 2, widest}) {
        WriteFileBytes(path, Line(fields));
        const Times times = Appearance(path);
        std::printf("%7d fields: page %.2f s, box opened %.2f s\n", fields, times.page, times.box);
        std::fflush(stdout);
    }
    std::printf("goal: 100000 fields in at most 2 s\n");
    return 0;
}
