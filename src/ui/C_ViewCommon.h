#pragma once

#include <QString>
#include <atomic>
#include <memory>

struct RegRecord;
struct TerminalStatus;

// What the registration writer and the document need of a registration view.
// AddRecord may be called from any thread; the view carries the row over to its own
// thread. Everything else is called on the GUI thread.
class C_ViewCommon {
public:
    virtual ~C_ViewCommon() = default;

    C_ViewCommon(const C_ViewCommon&) = delete;
    C_ViewCommon& operator=(const C_ViewCommon&) = delete;

    // Shows one registration; the view owns the record from here on. The status block
    // (the terminal ID of the download) is read during the call, not later.
    virtual void AddRecord(const TerminalStatus& status, std::unique_ptr<RegRecord> record) = 0;

    // Renames the reader column after the terms have changed.
    virtual void SetReaderTitle(const QString& title) = 0;

    // Row limit: a row is added first and the oldest dropped when the count before the
    // addition exceeded the limit, so the list holds at most MaxItems + 1 rows.
    std::atomic<int> MaxItems;

protected:
    explicit C_ViewCommon(int maxItems) : MaxItems(maxItems) {}
};
