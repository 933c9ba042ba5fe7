/*
 * Sends each message request to a single program-wide hook when one is set, and otherwise to a
 * modal box that blocks until it is answered.
 */
#include "ui/CMessageBox.h"

#include <QGuiApplication>

namespace {
// A function-local static is built on first use, so SetHook works even while other statics are
// still being initialised.
CMessageBox::Hook& CurrentHook() {
    static CMessageBox::Hook hook;
    return hook;
}
} // namespace

QMessageBox::StandardButton CMessageBox::Show(QWidget* parent, const QString& text,
                                              QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons) {
    if (const Hook& hook = CurrentHook()) {
        return hook(parent, text, icon, buttons);
    }
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void CMessageBox::SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}
