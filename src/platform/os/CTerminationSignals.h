#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

// Ends the program in order when the session or the user asks for it by a signal (SIGTERM,
// SIGINT, SIGHUP), as a desktop program ends with the session: the handler only wakes the GUI
// thread, which runs the reaction. An end that has not come within ProcessEndLimit of the first
// signal ends the process at once, with status 1. The database engine catches these signals
// once it is attached, so the handlers are installed after the connection and the engine's are
// put back when the object goes.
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

    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction m_previous[std::size(Signals)] = {};
    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_onSignal;
    bool m_ending = false;
};
