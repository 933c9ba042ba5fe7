#pragma once

#include <QObject>

class CChevDrop;
class QToolBar;
class QToolButton;

// Gives a toolbar band a chevron: the toolkit's extension arrow, which would drop the
// hidden buttons as a second row over the window's contents, opens CChevDrop instead.
class CChevBar : public QObject {
    Q_OBJECT
public:
    // Belongs to the band; without an extension arrow it does nothing.
    explicit CChevBar(QToolBar& band);

    CChevDrop* Popup() const { return m_popup; }

private:
    void OnChevronPushed();

    QToolBar& m_band;
    QToolButton* m_chevron = nullptr;
    CChevDrop* m_popup = nullptr; // made at the first press
};
