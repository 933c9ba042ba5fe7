/*
 * Turns a count of finished items into single steps of the reporter's bar, which is shown on
 * construction and hidden once, by Hide or by the destructor.
 */
#include "core/CImportProgress.h"

#include "core/CTerminalReporter.h"

#include <algorithm>

CImportProgress::CImportProgress(CTerminalReporter& reporter, long long count)
    : m_reporter(reporter), m_count(count), m_range(std::min(count, MaxRange)) {
    m_reporter.ShowProgress(static_cast<int>(m_range));
}

CImportProgress::~CImportProgress() {
    Hide();
}

void CImportProgress::Step() {
    // With a count of zero this returns at once, which also keeps the division below from dividing
    // by zero.
    if (m_done == m_count)
        return;
    ++m_done;
    // For 131,070 items the range is 65,535: item 1 gives 0 and item 2 gives 1, so the bar moves
    // on every second item.
    const long long target = m_done * m_range / m_count;
    for (; m_position < target; ++m_position)
        m_reporter.StepProgress();
}

void CImportProgress::Hide() {
    if (!m_shown)
        return;
    m_shown = false;
    m_reporter.HideProgress();
}
