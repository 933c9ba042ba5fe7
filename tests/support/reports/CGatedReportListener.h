#pragma once

#include "reports/CReportListener.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// Passes everything on to the listener it wraps, but holds the run at its first page until
// the test opens the gate, so that a test can act while a run is surely going on.
class CGatedReportListener : public CReportListener {
public:
    explicit CGatedReportListener(std::shared_ptr<CReportListener> inner)
        : m_inner(std::move(inner)) {}

    void ShowPage(const QString& html) override {
        m_inner->ShowPage(html);
        std::unique_lock lock(m_mutex);
        if (m_held)
            return;
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    void ShowReport(const QByteArray& html) override { m_inner->ShowReport(html); }
    void ShowError(const QString& text) override { m_inner->ShowError(text); }

    // True once the run waits at the gate.
    bool WaitUntilHeld(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_held; });
    }
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    const std::shared_ptr<CReportListener> m_inner;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_open = false;
};
