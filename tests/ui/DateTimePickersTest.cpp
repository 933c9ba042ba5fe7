/*
 * Creates date and time pickers under a US English default locale and checks the format and text
 * they show.
 */
#include "ui/DateTimePickers.h"

#include "support/gui/TestApplication.h"

#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

TEST(DateTimePickers, TheYearIsWrittenAsTheLocaleDoesOrInFull) {
    TestApplication app;
    const QLocale before;
    // Its short date writes the year in two digits.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const CDateTimeValue value = CDateTimeValue::FromQDateTime(QDateTime(QDate(2026, 2, 1), {}));
    const std::unique_ptr<QDateEdit> asLocale(MakeDatePicker(value, nullptr));
    const std::unique_ptr<QDateEdit> inFull(MakeDatePicker(value, nullptr, PickerYear::FourDigits));
    // Both date pickers exist before the previous default comes back. The checks below run after
    // that, so they also show that a picker keeps the format it was created with.
    QLocale::setDefault(before);
    EXPECT_EQ(asLocale->displayFormat(), "M/d/yy");
    EXPECT_EQ(inFull->displayFormat(), "M/d/yyyy");
    EXPECT_EQ(inFull->text(), "2/1/2026");
    EXPECT_TRUE(inFull->calendarPopup());
    const std::unique_ptr<QTimeEdit> time(MakeTimePicker(CDateTimeValue(), nullptr));
    EXPECT_EQ(time->text(), "00:00:00");
}
