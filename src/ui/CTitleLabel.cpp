/*
 * Gives a label its own font, sized in pixels rather than points.
 */
#include "ui/CTitleLabel.h"

#include <QFont>

CTitleLabel::CTitleLabel(QWidget* parent) : QLabel(parent) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    font.setBold(true);
    setFont(font);
}
