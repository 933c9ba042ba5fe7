#pragma once

class CTerminalReporter;

// The progress bar over the first status pane for one import of `count` items. The bar takes
// at most 65,535 steps, so a longer run moves it in proportion; it reaches its end with the
// last item either way.
class CImportProgress {
public:
    static constexpr long long MaxRange = 65535;

    CImportProgress(CTerminalReporter& reporter, long long count);
    ~CImportProgress();
    CImportProgress(const CImportProgress&) = delete;
    CImportProgress& operator=(const CImportProgress&) = delete;

    // One item done.
    void Step();
    void Hide();

private:
    CTerminalReporter& m_reporter;
    const long long m_count;
    const long long m_range;
    long long m_done = 0;
    long long m_position = 0;
    bool m_shown = true;
};
