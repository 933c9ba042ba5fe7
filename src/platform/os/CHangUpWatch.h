#pragma once

#include <functional>
#include <thread>

// Calls a function on a thread of its own once the other end of a connected socket has gone
// (the X server of the program's display), whatever the program's other threads are doing:
// the toolkit only notices it on the window's thread, once that thread is free again. The
// socket stays the owner's, who keeps it open while the object lives; nothing is read from
// it.
class CHangUpWatch {
public:
    CHangUpWatch(int socket, std::function<void()> onHangUp);
    ~CHangUpWatch();

    CHangUpWatch(const CHangUpWatch&) = delete;
    CHangUpWatch& operator=(const CHangUpWatch&) = delete;

private:
    void Watch(int socket);

    int m_stop[2] = {-1, -1};
    std::function<void()> m_onHangUp;
    std::thread m_watcher;
};
