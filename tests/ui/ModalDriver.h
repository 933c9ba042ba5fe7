#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Acts on the next modal window once it is up (a message box, a file dialog), from inside
// its event loop, and remembers what the window showed.
class ModalDriver {
public:
    using Action = std::function<void(QWidget* modal)>;

    // Without an action the window is closed as by Escape.
    explicit ModalDriver(Action action = {});

    bool Seen() const { return m_seen; }
    // The text of a message box, the title of any window.
    const QString& Text() const { return m_text; }
    const QString& Title() const { return m_title; }

private:
    void Poll();

    Action m_action;
    bool m_seen = false;
    QString m_text;
    QString m_title;
};
