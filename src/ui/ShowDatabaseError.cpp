#include "ui/ShowDatabaseError.h"

#include "resources/Texts.h"

#include <QApplication>
#include <QMessageBox>

void ShowDatabaseError(const QString& text, QWidget* parent) {
    QMessageBox::critical(parent, QApplication::applicationName(), FormatString(172, text));
}
