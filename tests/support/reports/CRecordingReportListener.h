#pragma once

#include "reports/CReportListener.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Keeps what a report run shows, from whichever thread, and lets a test wait for its end.
class CRecordingReportListener : public CReportListener {
public:
    void ShowPage(const QString& html) override {
        const std::lock_guard lock(m_mutex);
        m_pages.append(html);
        m_changed.notify_all();
    }
    void ShowReport(const QByteArray& html) override {
        const std::lock_guard lock(m_mutex);
        m_report = html;
        m_ended = true;
        m_changed.notify_all();
    }
    void ShowError(const QString& text) override {
        const std::lock_guard lock(m_mutex);
        m_errors.append(text);
        m_ended = true;
        m_changed.notify_all();
    }

    // True when the run showed its report or an error in time.
    bool WaitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_ended; });
    }

    // True when the run showed a page holding the text in time.
    bool WaitForPage(const QString& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] {
            return std::any_of(m_pages.begin(), m_pages.end(),
                               [&](const QString& page) { return page.contains(text); });
        });
    }

    QStringList Pages() const {
        const std::lock_guard lock(m_mutex);
        return m_pages;
    }
    QByteArray Report() const {
        const std::lock_guard lock(m_mutex);
        return m_report;
    }
    QStringList Errors() const {
        const std::lock_guard lock(m_mutex);
        return m_errors;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_pages;
    QByteArray m_report;
    QStringList m_errors;
    bool m_ended = false;
};
