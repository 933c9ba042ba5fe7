#pragma once

#include <QMessageBox>

#include <functional>

// The program's message box: the application's name as caption, the given buttons and icon.
// Tests answer it through a hook instead of a window; everything else sees a real box.
class CMessageBox {
public:
    using Hook = std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text,
                                                           QMessageBox::Icon icon,
                                                           QMessageBox::StandardButtons buttons)>;

    // The button pressed. Call on the GUI thread.
    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                            QMessageBox::Icon icon = QMessageBox::NoIcon,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    // An empty hook shows real boxes again.
    static void SetHook(Hook hook);
};
