#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <deque>

// The message boxes that workers ask for, shown one at a time in the order asked. A box asked
// for while another is up waits until that one is closed, instead of opening inside its loop
// and piling up boxes one inside the other.
class CQueuedMessages {
public:
    explicit CQueuedMessages(QWidget* parent) : m_parent(parent) {}

    CQueuedMessages(const CQueuedMessages&) = delete;
    CQueuedMessages& operator=(const CQueuedMessages&) = delete;

    // On the GUI thread. Returns when the box is closed, or at once when it has to wait.
    void Show(const QString& text, QMessageBox::Icon icon);

private:
    struct Message {
        QString text;
        QMessageBox::Icon icon;
    };

    QPointer<QWidget> m_parent;
    std::deque<Message> m_waiting;
    bool m_showing = false;
};
