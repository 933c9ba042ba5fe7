/*
 * Lists registrations in four columns, the newest at the bottom. AddRecord copies the record and
 * the terminal's serial and posts them to the view; AddRow later formats them, scrolls to the new
 * row and trims the oldest. Column widths are read from the profile, with widths fitted to sample
 * texts as the default, and the destructor writes them back.
 */
#include "ui/C_ViewRaw.h"

#include "core/CoreTexts.h"
#include "ui/GuiHandoff.h"

#include "common/StrftimeText.h"
#include "core/Profile.h"
#include "resources/Texts.h"
#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"
#include "ui/FirstSelectedRow.h"
#include "ui/FittingWidth.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>

namespace {

const QString ColumnsSection = QStringLiteral("Columns");
// Sizes the sample array and bounds the width loops; the header labels and the cells set in AddRow
// must match it.
constexpr int ColumnCount = 4;

// Used for both reading and writing, so the keys agree: column 2 is "Raw2".
QString WidthName(int column) {
    return QStringLiteral("Raw%1").arg(column);
}

// Empty when the record's fields form no valid date and time.
QString DateTimeText(const RegRecord& record) {
    // Out-of-range fields, such as 30 February or hour 24, make the date or time invalid instead
    // of rolling over.
    const QDate date(record.year, record.month, record.day);
    const QTime time(record.hour, record.minute, record.second);
    if (!date.isValid() || !time.isValid())
        return {};
    return StrftimeText(LoadString(CoreTexts::DateTimeFormat), QDateTime(date, time));
}

// The serial's leading hexadecimal digits (at most four) as a number; 0 without any.
int SerialNumber(const QString& serial) {
    // A digit's position in this string is its value. "00ff" gives 255, and "12g4" stops at the g
    // with 1 * 16 + 2 = 18. Four digits reach at most 65535.
    static const QString digits = QStringLiteral("0123456789abcdef");
    int value = 0;
    for (qsizetype i = 0; i < serial.size() && i < 4; ++i) {
        const qsizetype digit = digits.indexOf(serial[i].toLower());
        if (digit < 0)
            break;
        value = value * 16 + static_cast<int>(digit);
    }
    return value;
}

// Goes through the same formatting as real rows, so the sample follows whatever date format the
// text table holds.
QString SampleDateTime() {
    RegRecord record;
    record.year = 2028;
    record.month = 9; // the longest month name, should the format show it
    record.day = 28;
    record.hour = 23;
    record.minute = 58;
    record.second = 58;
    return DateTimeText(record);
}

} // namespace

C_ViewRaw::C_ViewRaw(int maxItems, const QString& readerTitle, QWidget* parent)
    : QTreeWidget(parent), C_ViewCommon(maxItems) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(9);
    // Set before the samples are made, because SampleMediaId is given the metrics of this font.
    setFont(font);

    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);

    setColumnCount(ColumnCount);
    setHeaderLabels({LoadString(CoreTexts::MediumColumn), LoadString(CoreTexts::DateTimeColumn),
                     readerTitle, LoadString(CoreTexts::TotalizerColumn)});
    // One sample per column, in column order; the reader sample has the same shape as the text
    // AddRow builds.
    const QString samples[ColumnCount] = {SampleMediaId(fontMetrics()), SampleDateTime(),
                                          QStringLiteral("65535 (0xFFFF)"),
                                          QStringLiteral("65535")};
    for (int column = 0; column < ColumnCount; ++column) {
        headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        const int fitting = FittingWidth(*this, column, samples[column]);
        setColumnWidth(column, GetProfileInt(ColumnsSection, WidthName(column), fitting));
    }
}

C_ViewRaw::~C_ViewRaw() {
    // The QTreeWidget base is still alive in this destructor body, so the column widths can still
    // be read.
    SaveColumnWidths();
}

void C_ViewRaw::AddRecord(const TerminalStatus& status, std::unique_ptr<RegRecord> record) {
    if (!record)
        return;
    // The status block is the protocol's live one: take the terminal ID now.
    const QPointer<C_ViewRaw> self(this);
    // The handler owns copies because the record is destroyed when this call returns. Capturing
    // the unique_ptr instead would make the handler move-only.
    PostToWindow(self,
                 [self, row = *record, serial = status.serial] { self->AddRow(row, serial); });
}

void C_ViewRaw::SetReaderTitle(const QString& title) {
    // Column 2 is the reader column, as in AddRow.
    headerItem()->setText(2, title);
}

void C_ViewRaw::OnClearView() {
    clear();
}

void C_ViewRaw::OnEditCopy() {
    const int row = FirstSelectedRow(*this);
    // With nothing selected the clipboard keeps its content.
    if (row < 0)
        return;
    QGuiApplication::clipboard()->setText(topLevelItem(row)->text(0));
}

void C_ViewRaw::AddRow(const RegRecord& record, const QString& serial) {
    // Taken before the addition, as the limit test below relies on it. With MaxItems at 100, a
    // count of 100 grows to 101 and nothing is dropped; a count of 101 grows to 102 and falls back
    // to 101.
    const int count = topLevelItemCount();
    auto* item = new QTreeWidgetItem;
    item->setText(0, record.mediaId);
    item->setText(1, DateTimeText(record));
    // The serial "00ff" appears as "255 (0x00ff)", its hexadecimal part exactly as received.
    item->setText(2, QStringLiteral("%1 (0x%2)").arg(SerialNumber(serial)).arg(serial));
    // Padded with zeros to five places, so 42 shows as 00042. The braces make the compiler reject
    // a totaliser type that an int might not hold.
    item->setText(3, FormatText(QStringLiteral("%05d"), {int{record.totaliser}}));
    addTopLevelItem(item);
    // Works only once the item is in the tree, hence after addTopLevelItem.
    scrollToItem(item);
    // The row goes in first and the oldest out only when the count before it exceeded the
    // limit: the list holds MaxItems + 1 rows.
    if (count > MaxItems)
        delete takeTopLevelItem(0);
}

void C_ViewRaw::SaveColumnWidths() const {
    for (int column = 0; column < ColumnCount; ++column)
        WriteProfileInt(ColumnsSection, WidthName(column), columnWidth(column));
}
