/*
 * Builds the date and time edits from a stored value and turns what they hold back into one. A
 * date-time is split over two pickers and each reads back only its own part, so a caller that
 * needs a single moment has to join the two.
 */
#include "ui/DateTimePickers.h"

#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>

namespace {

const QDate TimeBaseDate(1899, 12, 30);

} // namespace

QDateEdit* MakeDatePicker(const CDateTimeValue& value, QWidget* parent, PickerYear year) {
    const QDateTime shown = value.ToQDateTime();
    auto* picker = new QDateEdit(shown.isValid() ? shown.date() : QDate::currentDate(), parent);
    QString format = picker->locale().dateFormat(QLocale::ShortFormat);
    // A short format such as dd.MM.yy becomes dd.MM.yyyy. The test comes first because replacing
    // yy in a format that already has yyyy would double it to eight letters.
    if (year == PickerYear::FourDigits && !format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    picker->setDisplayFormat(format);
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* MakeTimePicker(const CDateTimeValue& value, QWidget* parent) {
    const QDateTime shown = value.ToQDateTime();
    auto* picker = new QTimeEdit(shown.isValid() ? shown.time() : QTime(0, 0), parent);
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return picker;
}

CDateTimeValue PickedDate(const QDateEdit& picker) {
    return CDateTimeValue::FromQDateTime(QDateTime(picker.date(), QTime(0, 0)));
}

CDateTimeValue PickedTime(const QTimeEdit& picker) {
    return CDateTimeValue::FromQDateTime(QDateTime(TimeBaseDate, picker.time()));
}
