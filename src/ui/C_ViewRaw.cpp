#include "ui/C_ViewRaw.h"

#include "app/Profile.h"
#include "resources/Texts.h"
#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"
#include "ui/FirstSelectedRow.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>

#include <ctime>

namespace {

const QString ColumnsSection = QStringLiteral("Columns");
constexpr int ColumnCount = 4;
constexpr int DefaultWidths[ColumnCount] = {120, 140, 100, 100};

QString WidthName(int column) {
    return QStringLiteral("Raw%1").arg(column);
}

// Empty when the record's fields form no valid date and time.
QString DateTimeText(const RegRecord& record) {
    const QDate date(record.year, record.month, record.day);
    const QTime time(record.hour, record.minute, record.second);
    if (!date.isValid() || !time.isValid())
        return {};
    std::tm tm{};
    tm.tm_year = record.year - 1900;
    tm.tm_mon = record.month - 1;
    tm.tm_mday = record.day;
    tm.tm_hour = record.hour;
    tm.tm_min = record.minute;
    tm.tm_sec = record.second;
    tm.tm_wday = date.dayOfWeek() % 7;
    tm.tm_yday = date.dayOfYear() - 1;
    char text[256];
    const std::size_t length =
        std::strftime(text, sizeof text, LoadString(32827).toUtf8().constData(), &tm);
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

// The serial's leading hexadecimal digits (at most four) as a number; 0 without any.
int SerialNumber(const QString& serial) {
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

} // namespace

C_ViewRaw::C_ViewRaw(int maxItems, const QString& readerTitle, QWidget* parent)
    : QTreeWidget(parent), C_ViewCommon(maxItems) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(9);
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
    setHeaderLabels({LoadString(32820), LoadString(32822), readerTitle, LoadString(32824)});
    for (int column = 0; column < ColumnCount; ++column) {
        headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        setColumnWidth(column,
                       GetProfileInt(ColumnsSection, WidthName(column), DefaultWidths[column]));
    }
}

C_ViewRaw::~C_ViewRaw() {
    SaveColumnWidths();
}

void C_ViewRaw::AddRecord(const TerminalStatus& status, std::unique_ptr<RegRecord> record) {
    if (!record)
        return;
    // The status block is the protocol's live one: take the terminal ID now.
    QMetaObject::invokeMethod(
        this, [this, row = *record, serial = status.serial] { AddRow(row, serial); },
        Qt::QueuedConnection);
}

void C_ViewRaw::SetReaderTitle(const QString& title) {
    headerItem()->setText(2, title);
}

void C_ViewRaw::OnClearView() {
    clear();
}

void C_ViewRaw::OnEditCopy() {
    const int row = FirstSelectedRow(*this);
    if (row < 0)
        return;
    QGuiApplication::clipboard()->setText(topLevelItem(row)->text(0));
}

void C_ViewRaw::AddRow(const RegRecord& record, const QString& serial) {
    const int count = topLevelItemCount();
    auto* item = new QTreeWidgetItem;
    item->setText(0, record.mediaId);
    item->setText(1, DateTimeText(record));
    item->setText(2, QStringLiteral("%1 (0x%2)").arg(SerialNumber(serial)).arg(serial));
    item->setText(3, FormatText(QStringLiteral("%05d"), {int{record.totaliser}}));
    addTopLevelItem(item);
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
