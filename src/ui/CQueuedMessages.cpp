/*
 * The outermost Show drains the queue in a loop; calls arriving from a box's event loop only
 * append to it.
 */
#include "ui/CQueuedMessages.h"

#include "ui/CMessageBox.h"

void CQueuedMessages::Show(const QString& text, QMessageBox::Icon icon) {
    m_waiting.push_back({text, icon});
    if (m_showing)
        return;
    m_showing = true;
    while (!m_waiting.empty()) {
        // Copied, because pop_front destroys the element before the box uses it.
        const Message message = m_waiting.front();
        m_waiting.pop_front();
        CMessageBox::Show(m_parent, message.text, message.icon);
    }
    m_showing = false;
}
