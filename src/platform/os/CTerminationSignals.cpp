/*
 * Carries termination signals from the handler to the Qt event loop through a pipe: Handler()
 * writes one byte, the notifier wakes, empties the pipe and runs the callback. The detour is
 * needed because a signal handler may call only a few system functions. Hold() comes first, before
 * other threads start, and the constructor releases the signals in its own thread.
 */
#include "platform/os/CTerminationSignals.h"

#include "platform/os/ProcessDeadline.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end for the handler; one object at a time owns it.
volatile sig_atomic_t theWakeFd = -1;

sigset_t SignalSet(const int* numbers, std::size_t count) {
    sigset_t set;
    sigemptyset(&set);
    for (std::size_t i = 0; i < count; ++i)
        sigaddset(&set, numbers[i]);
    return set;
}

} // namespace

CTerminationSignals::CTerminationSignals(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal)) {
    // Without O_NONBLOCK the loop that empties the pipe would hang on its last read, and a full
    // pipe would stall the handler.
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before the handlers are installed, so the first signal already finds the pipe.
    theWakeFd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (read(m_pipe[0], bytes, sizeof bytes) > 0) {
        }
        // The deadline runs from the first signal; later ones only run the callback again.
        if (!m_ending) {
            m_ending = true;
            EndProcessAfter(ProcessEndLimit, 1);
        }
        if (m_onSignal)
            m_onSignal();
    });

    struct sigaction action = {};
    action.sa_handler = &CTerminationSignals::Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &action, &m_previous[i]);
    // One that came while they were held reaches the handler now.
    const sigset_t held = SignalSet(Signals, std::size(Signals));
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

void CTerminationSignals::Hold() {
    const sigset_t held = SignalSet(Signals, std::size(Signals));
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

CTerminationSignals::~CTerminationSignals() {
    if (m_pipe[0] < 0)
        return;
    // The old handlers return before the pipe closes, so that ours cannot write to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &m_previous[i], nullptr);
    theWakeFd = -1;
    close(m_pipe[0]);
    close(m_pipe[1]);
}

void CTerminationSignals::Handler(int) {
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    if (theWakeFd >= 0) {
        [[maybe_unused]] const ssize_t written = write(theWakeFd, &byte, 1);
    }
    errno = savedErrno;
}
