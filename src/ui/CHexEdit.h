#pragma once

#include <QLineEdit>

// The field in which a media ID is typed: hexadecimal digits only, small letters shown as
// capitals, at most 16 of them. Whatever reaches it, typed, pasted, dropped or set, is filtered
// alike: other characters are dropped, and the digits beyond 16 are cut from what came in.
class CHexEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxDigits = 16;

    explicit CHexEdit(QWidget* parent = nullptr);

protected:
    // Another character typed changes nothing, not even the selection.
    void keyPressEvent(QKeyEvent* event) override;
};
