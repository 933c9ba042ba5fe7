#include "ui/CChevBar.h"

#include "ui/CChevDrop.h"

#include <QToolBar>
#include <QToolButton>

CChevBar::CChevBar(QToolBar& band) : QObject(&band), m_band(band) {
    // The toolkit's own name for the arrow; its press would expand the band.
    m_chevron = band.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!m_chevron)
        return;
    disconnect(m_chevron, &QToolButton::clicked, nullptr, nullptr);
    connect(m_chevron, &QToolButton::clicked, this, &CChevBar::OnChevronPushed);
}

void CChevBar::OnChevronPushed() {
    if (!m_popup) {
        m_popup = new CChevDrop(m_band.window());
        connect(m_popup, &CChevDrop::Hidden, m_chevron, [this] { m_chevron->setChecked(false); });
    }
    // Everything left of the chevron is in view.
    const QRect visibleArea(0, 0, m_chevron->x(), m_band.height());
    const QPoint corner = m_chevron->mapToGlobal(m_chevron->rect().bottomLeft());
    if (!m_popup->ShowPopup(m_band, visibleArea, corner))
        m_chevron->setChecked(false);
}
