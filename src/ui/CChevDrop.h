#pragma once

#include <QFrame>

class QToolBar;

// The popup of a toolbar band's chevron: the band's buttons that do not fit, four to a row.
// They run the band's own actions, so each shows and does what the command does in the
// window; the popup hides once one is pressed, on Escape and on a click outside it.
class CChevDrop : public QFrame {
    Q_OBJECT
public:
    explicit CChevDrop(QWidget* parent);

    // Rebuilt from the band's current layout at each opening, at the corner and kept on the
    // screen. False, with nothing shown, when every button fits the visible area.
    bool ShowPopup(QToolBar& band, const QRect& visibleArea, const QPoint& corner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void Hidden();
};
