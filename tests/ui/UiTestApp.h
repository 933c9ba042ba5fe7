#pragma once

#include <QApplication>
#include <QTemporaryDir>

// One QApplication for the test program, offscreen, with settings and runtime files in a
// temporary folder so that no test touches the user's own.
class UiTestApp {
public:
    UiTestApp();

    // The temporary folder, with a trailing "/".
    static QString Folder();
};
