/*
 * Waits on its own thread for one medium to be read. Run wakes the reader, checks that it holds no
 * records and only then polls it, since a stored registration would otherwise be taken for the new
 * one. m_active, under m_mutex, decides whether an event may still go out: once Run or Cancel has
 * cleared it, none does.
 */
#include "terminal/CReadMediaIDWorker.h"

#include "terminal/CTerminalLink.h"

CReadMediaIDWorker::CReadMediaIDWorker(CTerminalLink& link, Events events,
                                       std::chrono::milliseconds pollInterval)
    : m_link(link), m_events(std::move(events)), m_pollInterval(pollInterval) {}

CReadMediaIDWorker::~CReadMediaIDWorker() {
    Cancel();
    Join();
}

void CReadMediaIDWorker::Start() {
    m_active = true;
    m_link.MediumRead = 1;
    m_thread = std::thread([this] { Run(); });
}

void CReadMediaIDWorker::Cancel() {
    {
        // The events are called with this mutex held, so Cancel waits for one in progress and none
        // can start later. An event that called Cancel itself would lock up.
        const std::lock_guard lock(m_mutex);
        m_active = false;
    }
    m_cancelled.notify_all();
}

void CReadMediaIDWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

void CReadMediaIDWorker::Run() {
    int empty = QT71Code::Empty::Unknown;
    if (m_link.WakeTerminal() == QT71Code::Ok) {
        m_link.OpenPort();
        empty = m_link.Protocol.IsEmpty();
    }
    if (empty == QT71Code::Empty::Yes) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_active)
                m_events.touch();
        }
        RegRecord record;
        // The wait comes first, so the first read follows a full interval after the touch event.
        while (WaitForPoll()) {
            if (m_link.Protocol.ReadRecord(record) == QT71Code::Ok) {
                const std::lock_guard lock(m_mutex);
                if (m_active) {
                    m_active = false;
                    m_events.read(record.mediaId);
                }
                break;
            }
        }
    } else {
        const std::lock_guard lock(m_mutex);
        if (m_active) {
            m_active = false;
            m_events.failed(empty);
        }
    }
    // The port and the receiver are not touched any more: the document may close the port.
    m_link.MediumRead = 0;
}

bool CReadMediaIDWorker::WaitForPoll() {
    std::unique_lock lock(m_mutex);
    return !m_cancelled.wait_for(lock, m_pollInterval, [this] { return !m_active; });
}
