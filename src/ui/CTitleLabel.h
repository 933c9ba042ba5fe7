#pragma once

#include <QLabel>

// Heading line of a dialog or wizard page: bold Tahoma, 20 pixels high, in the
// dialog's own colours.
class CTitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit CTitleLabel(QWidget* parent = nullptr);
};
