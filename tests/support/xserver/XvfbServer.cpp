#include "support/xserver/XvfbServer.h"

#include <QElapsedTimer>

namespace {

constexpr int StartTimeoutMs = 30000;

} // namespace

XvfbServer::XvfbServer() {
    // The server picks a free display itself and names it on the descriptor given. It must not
    // reset when its last client leaves: a reset drops every connection still being set up, so
    // a probe leaving just as the program connects would fail the program's start.
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1024x768x24")});
    if (!m_process.waitForStarted(StartTimeoutMs)) {
        m_failure = QStringLiteral("Xvfb did not start: ") + m_process.errorString();
        return;
    }
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    while (!line.endsWith('\n') && timer.elapsed() < StartTimeoutMs &&
           m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        line += m_process.readAllStandardOutput();
    }
    bool number = false;
    const int display = line.trimmed().toInt(&number);
    if (!number) {
        m_failure = QStringLiteral("Xvfb named no display: ") +
                    QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    m_display = QStringLiteral(":%1").arg(display);
}

XvfbServer::~XvfbServer() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(StartTimeoutMs);
}

QProcessEnvironment XvfbServer::ProgramEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    return environment;
}

QString XvfbServer::State() {
    const QString state = m_process.waitForFinished(0) || m_process.state() == QProcess::NotRunning
                              ? QStringLiteral("ended with %1").arg(m_process.exitCode())
                              : QStringLiteral("running");
    return QStringLiteral("Xvfb on %1 %2: ").arg(m_display, state) +
           QString::fromLocal8Bit(m_process.readAllStandardError());
}
