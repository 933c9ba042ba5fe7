/*
 * Lets the user edit a connection string and a period, and hands both back as settings. The string
 * exists twice: m_connectionString keeps it in full, while the edit shows it masked.
 * ShowConnectionString writes the masked form, and ConnectionString combines the edited text with
 * the stored string to get the password back. The member must therefore stay the string that the
 * shown text was made from.
 */
#include "ui/export/CD_ZRDownload.h"

#include "export/ExportTexts.h"
#include "platform/odbc/MaskConnectionString.h"
#include "ui/DateTimePickers.h"
#include "ui/export/KeepOnOneLine.h"
#include "ui/odbc/ChooseConnectionString.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using namespace ExportTexts::DownloadDialog;

constexpr int DatabaseLines = 4;
// The edit's width in dialog units, a quarter of the font's average character each.
constexpr int DatabaseWidth = 270;

} // namespace

CD_ZRDownload::CD_ZRDownload(const ZRDownloadSettings& values, QWidget* parent)
    : CResourceDialog(Id, parent), m_connectionString(values.connectionString),
      m_database(new QPlainTextEdit(this)), m_dateFrom(MakeDatePicker(values.dateFrom, this)),
      m_timeFrom(MakeTimePicker(values.timeFrom, this)),
      m_dateTo(MakeDatePicker(values.dateTo, this)), m_timeTo(MakeTimePicker(values.timeTo, this)) {
    m_database->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_database->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_database->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for exactly four rows, with the frame and the document margin above and below. With a
    // line spacing of 15, a frame of 1 and a margin of 4 this gives 15 * 4 + 2 * (1 + 4) = 70
    // pixels.
    m_database->setFixedHeight(
        m_database->fontMetrics().lineSpacing() * DatabaseLines +
        2 * (m_database->frameWidth() + int(m_database->document()->documentMargin())));
    // Multiplied before the division so that less is lost to rounding: an average width of 7 gives
    // 7 * 270 / 4 = 472.
    m_database->setMinimumWidth(m_database->fontMetrics().averageCharWidth() * DatabaseWidth / 4);
    // Tab moves on to the next control and is not typed into the string.
    m_database->setTabChangesFocus(true);
    // Set up before the text goes in, so that a line break in the stored string is taken out of
    // the edit as well.
    KeepOnOneLine(*m_database);
    ShowConnectionString();
    auto* select = new QPushButton(ControlText(SelectButton), this);
    connect(select, &QPushButton::clicked, this, &CD_ZRDownload::OnSelectDatabase);
    setTabOrder(m_database, select);

    auto* period = new QGridLayout;
    period->addWidget(MakeLabel(DateFrom, m_dateFrom), 0, 0);
    period->addWidget(m_dateFrom, 0, 1);
    period->addWidget(m_timeFrom, 0, 2);
    period->addWidget(MakeLabel(DateTo, m_dateTo), 1, 0);
    period->addWidget(m_dateTo, 1, 1);
    period->addWidget(m_timeTo, 1, 2);
    // The empty fourth column takes the spare width, so the pickers stay next to their labels.
    period->setColumnStretch(3, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* body = new QVBoxLayout;
    body->addWidget(MakeLabel(DatabaseEdit, m_database));
    body->addWidget(m_database);
    body->addWidget(select, 0, Qt::AlignRight);
    body->addLayout(period);
    body->addWidget(line);
    LayOut(body);
}

ZRDownloadSettings CD_ZRDownload::Values() const {
    return {ConnectionString(), PickedDate(*m_dateFrom), PickedDate(*m_dateTo),
            PickedTime(*m_timeFrom), PickedTime(*m_timeTo)};
}

void CD_ZRDownload::OnSelectDatabase() {
    // Typed changes are taken over first, so that the connection dialog starts from what the edit
    // holds now.
    m_connectionString = ConnectionString();
    if (ChooseConnectionString(this, m_connectionString))
        ShowConnectionString();
}

void CD_ZRDownload::ShowConnectionString() {
    m_database->setPlainText(MaskConnectionString(m_connectionString));
}

QString CD_ZRDownload::ConnectionString() const {
    return UnmaskConnectionString(m_database->toPlainText(), m_connectionString);
}
