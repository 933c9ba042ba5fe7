#include "platform/os/CTerminationSignals.h"

#include "platform/os/ProcessEnd.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end for the handler; one object at a time owns it.
volatile sig_atomic_t theWakeFd = -1;

// What the handler writes, and what the object writes to end its watcher.
constexpr char SignalByte = 1;
constexpr char StopByte = 0;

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
    if (pipe2(m_pipe, O_CLOEXEC) != 0)
        return;
    // The handler must never wait for the watcher.
    fcntl(m_pipe[1], F_SETFL, O_NONBLOCK);
    theWakeFd = m_pipe[1];
    // Started while the signals are still held, so that it keeps them held and the handler
    // never interrupts it.
    m_watcher = std::thread([this] { Watch(); });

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
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &m_previous[i], nullptr);
    theWakeFd = -1;
    while (write(m_pipe[1], &StopByte, 1) < 0 && errno == EINTR) {
    }
    m_watcher.join();
    close(m_pipe[0]);
    close(m_pipe[1]);
}

void CTerminationSignals::Watch() {
    for (;;) {
        char byte = StopByte;
        const ssize_t got = read(m_pipe[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || byte == StopByte)
            return;
        BeginProcessEnd();
        // Every loop of the window's thread ends, a dialog's too, so each signal is passed on.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_onSignal)
                    m_onSignal();
            },
            Qt::QueuedConnection);
    }
}

void CTerminationSignals::Handler(int) {
    const int savedErrno = errno;
    if (theWakeFd >= 0) {
        [[maybe_unused]] const ssize_t written = write(theWakeFd, &SignalByte, 1);
    }
    errno = savedErrno;
}
