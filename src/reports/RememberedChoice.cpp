/*
 * Moves the dialog's choices to and from the settings, each date as three integers under a prefix,
 * such as "FromDay", "FromMonth" and "FromYear". The two public functions must use the same keys,
 * or a choice is silently replaced by its default.
 */
#include "reports/RememberedChoice.h"

#include "core/Settings.h"

#include <optional>

namespace {

// The stored date: none while any part is 0, today for a day that does not exist.
std::optional<QDate> StoredDate(Settings& settings, const QString& prefix, const QDate& today) {
    // A missing key reads as 0, which no real day, month or year uses, so 0 can stand for "never
    // stored".
    const int day = settings.GetInt(prefix + QStringLiteral("Day"), 0);
    const int month = settings.GetInt(prefix + QStringLiteral("Month"), 0);
    const int year = settings.GetInt(prefix + QStringLiteral("Year"), 0);
    if (day == 0 || month == 0 || year == 0)
        return std::nullopt;
    const QDate date(year, month, day);
    // The caller sees a value here, so its own default is not used: a stored 31 February gives
    // today even for the start of the range.
    return date.isValid() ? date : today;
}

void StoreDate(Settings& settings, const QString& prefix, const QDate& date) {
    // An invalid date is stored as -1 and not 0, so it reads back as a day that does not exist,
    // and thus as today, not as a range never stored.
    settings.SetInt(prefix + QStringLiteral("Day"), date.isValid() ? date.day() : -1);
    settings.SetInt(prefix + QStringLiteral("Month"), date.isValid() ? date.month() : -1);
    settings.SetInt(prefix + QStringLiteral("Year"), date.isValid() ? date.year() : -1);
}

} // namespace

ReportChoice RememberedChoice(Settings& settings, const QDate& today) {
    ReportChoice choice;
    // With nothing stored and today the 17th, the range runs from the 1st to the 17th.
    choice.dateFrom = StoredDate(settings, QStringLiteral("From"), today)
                          .value_or(QDate(today.year(), today.month(), 1));
    choice.dateTo = StoredDate(settings, QStringLiteral("To"), today).value_or(today);
    choice.grouping = settings.GetInt(QStringLiteral("Grouping"), 0) != 0;
    // The number is taken as stored, without a range check; StylesheetName answers an unknown one
    // with the default stylesheet.
    choice.groupBy = settings.GetInt(QStringLiteral("GroupBy"), ReportChoice::ByTimeAndCategories);
    choice.allDates = settings.GetInt(QStringLiteral("AllDates"), 0) != 0;
    choice.allCategories = settings.GetInt(QStringLiteral("AllCategories"), 0) != 0;
    // The readers' box is kept under "AllTerminals", here and in RememberChoice.
    choice.allReaders = settings.GetInt(QStringLiteral("AllTerminals"), 0) != 0;
    choice.allUnits = settings.GetInt(QStringLiteral("AllUnits"), 0) != 0;
    return choice;
}

void RememberChoice(Settings& settings, const ReportChoice& choice) {
    StoreDate(settings, QStringLiteral("From"), choice.dateFrom);
    StoreDate(settings, QStringLiteral("To"), choice.dateTo);
    settings.SetInt(QStringLiteral("AllDates"), choice.allDates ? 1 : 0);
    settings.SetInt(QStringLiteral("AllCategories"), choice.allCategories ? 1 : 0);
    settings.SetInt(QStringLiteral("AllUnits"), choice.allUnits ? 1 : 0);
    settings.SetInt(QStringLiteral("AllTerminals"), choice.allReaders ? 1 : 0);
    settings.SetInt(QStringLiteral("Grouping"), choice.grouping ? 1 : 0);
    settings.SetInt(QStringLiteral("GroupBy"), choice.groupBy);
}
