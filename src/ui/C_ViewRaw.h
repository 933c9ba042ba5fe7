#pragma once

#include "ui/C_ViewCommon.h"

#include <QTreeWidget>

struct RegRecord;

// The list of the registrations downloaded in this run: media ID, date and time, reader and
// totaliser, the oldest rows dropped beyond the limit. Column widths are kept in the
// settings section "Columns" ("Raw0".."Raw3"), read here and written when the view goes.
class C_ViewRaw : public QTreeWidget, public C_ViewCommon {
    Q_OBJECT
public:
    explicit C_ViewRaw(int maxItems, const QString& readerTitle, QWidget* parent = nullptr);
    ~C_ViewRaw() override;

    // Any thread; the row is added on the view's thread.
    void AddRecord(const TerminalStatus& status, std::unique_ptr<RegRecord> record) override;
    void SetReaderTitle(const QString& title) override;

public slots:
    void OnClearView();
    // The first selected row's media ID to the clipboard.
    void OnEditCopy();

private:
    void AddRow(const RegRecord& record, const QString& serial);
    void SaveColumnWidths() const;
};
