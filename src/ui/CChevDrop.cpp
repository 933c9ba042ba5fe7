/*
 * Shows copies of the toolbar buttons that are out of view in a popup grid. Each opening discards
 * the old copies, collects the hidden actions anew, then sizes, places and shows the frame.
 * However the popup closes, hideEvent emits Hidden, on which CChevBar releases its arrow.
 */
#include "ui/CChevDrop.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int ButtonsPerRow = 4;

// A copy of the band's button: its action, and the band button's menu when it has one.
QToolButton* CopyButton(QToolBar& band, QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setIconSize(band.iconSize());
    button->setToolButtonStyle(band.toolButtonStyle());
    button->setAutoRaise(true);
    // The menu is shared with the band's button: setMenu takes no ownership, so deleting the copy
    // later leaves the menu alive.
    if (const auto* original = qobject_cast<QToolButton*>(band.widgetForAction(action));
        original && original->menu()) {
        button->setMenu(original->menu());
        button->setPopupMode(original->popupMode());
    }
    return button;
}

} // namespace

CChevDrop::CChevDrop(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(0);
}

bool CChevDrop::ShowPopup(QToolBar& band, const QRect& visibleArea, const QPoint& corner) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // takeAt hands over only the layout item, so the button in it must be deleted as well, and
    // before the item that leads to it.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int count = 0;
    for (QAction* action : band.actions()) {
        const QWidget* shown = band.widgetForAction(action);
        if (action->isSeparator() || !shown)
            continue;
        // The whole button must lie inside the area; one cut off at the edge goes into the popup
        // too.
        if (shown->isVisible() && visibleArea.contains(shown->geometry()))
            continue;
        QToolButton* button = CopyButton(band, action, this);
        // Pressing only hides the popup. The button stays alive while its own signal is handled
        // and is deleted at the next opening.
        connect(button, &QToolButton::clicked, this, &QWidget::hide);
        // Rows fill from the left: the sixth button, count 5, goes to row 1, column 1.
        grid->addWidget(button, count / ButtonsPerRow, count % ButtonsPerRow);
        ++count;
    }
    if (count == 0)
        return false;

    // Must precede the placing, which uses size() to test against the screen edges.
    adjustSize();
    QRect placed(corner, size());
    if (const QScreen* screen = band.screen()) {
        const QRect available = screen->availableGeometry();
        if (placed.right() > available.right())
            placed.moveRight(available.right());
        if (placed.bottom() > available.bottom())
            placed.moveBottom(available.bottom());
    }
    move(placed.topLeft());
    show();
    return true;
}

void CChevDrop::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void CChevDrop::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit Hidden();
}
