#pragma once

#include <QDialog>

class QLabel;

// A small box without caption or buttons that shows one line of text in the middle of the
// screen: the progress display of the database imports, which change its text as they go.
class CD_Info : public QDialog {
    Q_OBJECT
public:
    explicit CD_Info(QWidget* parent = nullptr);

    // Shows the box centred over its parent or the screen.
    void Create();
    void SetText(const QString& text);

private:
    QLabel* m_label;
};
