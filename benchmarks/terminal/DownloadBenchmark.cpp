// Downloads 1,000 records from the fake reader at the protocol's real pacing and compares the
// wall time with what the line itself needs: every send's pause plus every byte at the baud rate.

#include "core/CTerminalReporter.h"
#include "support/db/StoredRegs.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/reader/CFakeReader.h"
#include "terminal/CDownloadWorker.h"
#include "terminal/CTH_RegThread.h"
#include "terminal/CTerminalLink.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace {

constexpr int RecordCount = 1000;
constexpr int BitsPerByte = 10; // start, 8 data, stop
constexpr int WakeBaud = 300;

// Drops progress, state and row updates so that display work adds nothing to the wall time;
// messages still go to stderr, where a problem during the download can be seen.
class QuietReporter : public CTerminalReporter {
public:
    void SetStatusText(const QString&) override {}
    void SetReaderState(ReaderState) override {}
    void ShowProgress(int) override {}
    void StepProgress() override {}
    void HideProgress() override {}
    void ShowMessage(const QString& text, MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    }
    void CommandsChanged() override {}
    void RecordsFileChanged() override {}
    void AddRow(const RegRecord&, const QString&) override {}
    void LogChanged() override {}
};

} // namespace

int main() {
    TestEnvironment env;
    TestDatabase database;
    CFakeReader reader;
    for (int i = 0; i < RecordCount; ++i) {
        CFakeReader::Record record;
        // The index is split over two bytes to give each record its own number: 999 becomes 3 and
        // 231, as 3 * 256 + 231 = 999.
        record.rom[6] = static_cast<std::uint8_t>(i >> 8);
        record.rom[7] = static_cast<std::uint8_t>(i);
        record.year = 2026;
        record.month = 12;
        // Days stay within 1 to 28, so the date is valid in whatever month is set above. Record
        // 999 falls on day 20 at 16:39.
        record.day = 1 + i % 28;
        record.hour = i / 60 % 24;
        record.minute = i % 60;
        record.totaliser = i;
        reader.AddRecord(record);
    }

    std::recursive_mutex portLock;
    std::recursive_mutex regStoreLock;
    QuietReporter reporter;
    CTerminalLink link(portLock, {});
    // Whatever port number is asked for, the link opens the fake reader's device.
    link.Protocol.SetPortResolver([&](int) { return reader.DevicePath(); });
    const QT71Timing timing; // the terminal's own pacing
    CTH_RegThread writer(database.Database(), regStoreLock, reporter);
    writer.Start();

    auto params = std::make_unique<DownloadParams>();
    params->link = &link;
    params->reporter = &reporter;
    params->writer = &writer;
    params->recordsFolder = env.programFolder();
    params->readerTerm = "Reader";
    params->today = [] { return QDate::currentDate(); };
    link.WorkerRunning = true;

    const auto start = std::chrono::steady_clock::now();
    CDownloadWorker worker;
    worker.Start(std::move(params));
    // The worker is joined before the writer is stopped, so it can hand over nothing more by then.
    // Both waits are part of the wall time.
    worker.Join();
    writer.Stop();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Wake-up, status (preamble and letter), per record preamble, letter and ACK, the last "D".
    const int sends = 1 + 2 + 3 * RecordCount + 2;
    // Counted by the fake reader itself, wake-up bytes included, whereas the answer bytes below
    // are computed from the record count.
    const std::size_t sentBytes = reader.Received().size();
    // Kept apart because they go out at the slower wake-up rate: 3 bytes of 10 bits at 300 baud
    // take 0.1 s.
    const std::size_t wakeBytes = 3;
    // For 1,000 records this is 51 + 32,000 + 1 = 32,052 bytes.
    const std::size_t answerBytes = 51 + 32 * RecordCount + 1;
    // The sum above gives 3,005 sends, so each millisecond of pause adds about 3 s to the bound.
    const double pauses = sends * timing.sendPauseMs / 1000.0;
    const double lineTime =
        double(wakeBytes) * BitsPerByte / WakeBaud +
        double(sentBytes - wakeBytes + answerBytes) * BitsPerByte / link.Port.baud;
    // Pauses and bytes in both directions are simply added, which assumes that none of them
    // overlap.
    const double bound = pauses + lineTime;

    // The first count is what has left the reader, the second what reached the database; they
    // differ if a record was taken but not stored.
    std::printf("records downloaded      %d (stored %d)\n", RecordCount - int(reader.RecordsLeft()),
                StoredRegCount(database.Database()));
    std::printf("sends                   %d x %d ms = %.3f s\n", sends, timing.sendPauseMs, pauses);
    std::printf("bytes on the line       %zu sent, %zu received = %.3f s at %d baud\n", sentBytes,
                answerBytes, lineTime, link.Port.baud);
    std::printf("protocol lower bound    %.3f s\n", bound);
    std::printf("wall time               %.3f s\n", wall);
    // Relative to the bound: a wall time of 42 s over a bound of 40 s prints +5.00 %.
    std::printf("overhead above bound    %+.2f %%\n", (wall - bound) / bound * 100.0);
    std::printf("above the pauses alone  %+.2f %%\n", (wall - pauses) / pauses * 100.0);
    std::printf("writer queue, deepest   %zu messages\n", writer.MaxQueueDepth());
    return 0;
}
