#include "platform/os/CHangUpWatch.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

CHangUpWatch::CHangUpWatch(int socket, std::function<void()> onHangUp)
    : m_onHangUp(std::move(onHangUp)) {
    if (socket < 0 || pipe2(m_stop, O_CLOEXEC) != 0)
        return;
    m_watcher = std::thread([this, socket] { Watch(socket); });
}

CHangUpWatch::~CHangUpWatch() {
    if (!m_watcher.joinable())
        return;
    const char byte = 0;
    while (write(m_stop[1], &byte, 1) < 0 && errno == EINTR) {
    }
    m_watcher.join();
    close(m_stop[0]);
    close(m_stop[1]);
}

void CHangUpWatch::Watch(int socket) {
    // Not POLLIN: the socket's data is its owner's, and waiting for it would spin.
    pollfd watched[] = {{socket, POLLRDHUP, 0}, {m_stop[0], POLLIN, 0}};
    for (;;) {
        if (poll(watched, std::size(watched), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        if (watched[0].revents & (POLLRDHUP | POLLHUP | POLLERR))
            m_onHangUp();
        // Once told, or the socket closed under it: nothing more to wait for.
        if (watched[0].revents != 0)
            return;
    }
}
