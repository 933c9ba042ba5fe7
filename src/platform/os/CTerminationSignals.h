#pragma once

#include <QObject>

#include <csignal>
#include <functional>
#include <thread>

// Ends the program in order when the session or the user asks for it by a signal (SIGTERM,
// SIGINT, SIGHUP), as a desktop program ends with the session. The handler only wakes a
// thread of the object's own, which takes the end at once whatever the window's thread is
// doing (BeginProcessEnd: the limit armed, every run asked to stop) and then has the reaction
// run on the window's thread. The database engine catches these signals once it is attached,
// so the handlers are installed after the connection and the engine's are put back when the
// object goes.
class CTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit CTerminationSignals(std::function<void()> onSignal);
    ~CTerminationSignals() override;

    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

    // Holds the signals back from this thread and the threads it starts until an object is
    // made: one that comes while the engine attaches would reach the engine's handler only and
    // be lost.
    static void Hold();

private:
    static void Handler(int signal);
    void Watch();

    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction m_previous[std::size(Signals)] = {};
    int m_pipe[2] = {-1, -1};
    std::thread m_watcher;
    std::function<void()> m_onSignal;
};
