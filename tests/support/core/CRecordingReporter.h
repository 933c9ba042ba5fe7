#pragma once

#include "core/CTerminalReporter.h"
#include "terminal/RegRecord.h"

#include <QString>
#include <QStringList>
#include <mutex>

// Records what the terminal code shows, one entry per call, from whichever thread calls:
// "text:OK", "state:busy", "progress:3", "step", "hide", "box:Read error",
// "info:<text>", "error:<database text>", "commands", "records".
class CRecordingReporter : public CTerminalReporter {
public:
    void SetStatusText(const QString& text) override { Add("text:" + text); }
    void SetReaderState(ReaderState state) override {
        Add(state == ReaderState::Idle   ? "state:idle"
            : state == ReaderState::Busy ? "state:busy"
                                         : "state:error");
    }
    void ShowProgress(int count) override { Add("progress:" + QString::number(count)); }
    void StepProgress() override { Add("step"); }
    void HideProgress() override { Add("hide"); }
    void ShowMessage(const QString& text, MessageIcon icon) override {
        Add((icon == MessageIcon::Error         ? "error:"
             : icon == MessageIcon::Information ? "info:"
                                                : "box:") +
            text);
    }
    void CommandsChanged() override { Add("commands"); }
    void RecordsFileChanged() override { Add("records"); }
    // Rows and log lines are kept apart from the entries, which they would crowd.
    void AddRow(const RegRecord& record, const QString& terminalId) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rows << terminalId + " " + record.mediaId;
    }
    void LogChanged() override {}

    // "<terminal ID> <media ID>" of each row, in order.
    QStringList Rows() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rows;
    }

    QStringList Events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // The entries that start with prefix, in order.
    QStringList Events(const QString& prefix) const {
        QStringList found;
        for (const QString& event : Events())
            if (event.startsWith(prefix))
                found << event;
        return found;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

protected:
    void Add(const QString& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events << event;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_events;
    QStringList m_rows;
};
