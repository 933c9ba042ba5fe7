#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A real X server of the test's own: Xvfb on a display it finds free, for programs that must
// meet a server going away. It goes with the object at the latest.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // False when Xvfb could not be started; what went wrong is in Failure().
    bool Running() const { return !m_display.isEmpty(); }
    const QString& Failure() const { return m_failure; }
    // ":N".
    const QString& Display() const { return m_display; }
    qint64 Pid() const { return m_process.processId(); }
    // The test's environment for a program on this server: not offscreen but on the display.
    QProcessEnvironment ProgramEnvironment() const;

    // How the server stands and what it wrote, for a failure message.
    QString State();

private:
    QProcess m_process;
    QString m_display;
    QString m_failure;
};
