/*
 * Sorts each text into one of three kinds by its shape, orders texts of different kinds by kind
 * alone, and hands two of the same kind to the comparison made for it. Each path ends in -1, 0 or
 * 1; Sign cuts the library comparisons down to that.
 */
#include "common/CompareSortTexts.h"

#include <utility>

namespace {

// The declaration order is the sort order of mixed kinds, since CompareSortTexts compares the
// enumerators with <.
enum class Kind { Number, Date, Text };

bool IsDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool IsDate(const QString& text) {
    // The size test comes first, so that the fixed indexes exist. Only the shape counts:
    // "99/99/9999" is a date here too.
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return false;
    return IsDigits(text.mid(0, 2)) && IsDigits(text.mid(3, 2)) && IsDigits(text.mid(6, 4));
}

Kind KindOf(const QString& text) {
    if (IsDigits(text))
        return Kind::Number;
    return IsDate(text) ? Kind::Date : Kind::Text;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Digits compared by magnitude, however many there are: media IDs made of digits only
// must not all read as the same clamped value.
int CompareNumbers(const QString& a, const QString& b) {
    auto strip = [](const QString& digits) {
        qsizetype first = 0;
        while (first < digits.size() && digits[first] == u'0')
            ++first;
        return QStringView(digits).sliced(first);
    };
    const QStringView da = strip(a);
    const QStringView db = strip(b);
    // Without leading zeros the longer number is the larger one, and at equal length character
    // order is numeric order: "007" against "12" becomes "7" against "12" and gives -1. "0" and
    // the empty text both strip to nothing and are equal.
    if (da.size() != db.size())
        return da.size() < db.size() ? -1 : 1;
    return Sign(da.compare(db));
}

int CompareDates(const QString& a, const QString& b) {
    // Year, then month, then day, so the first difference decides.
    for (auto [from, length] : {std::pair{6, 4}, std::pair{3, 2}, std::pair{0, 2}}) {
        const int x = a.mid(from, length).toInt();
        const int y = b.mid(from, length).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

int CompareSortTexts(const QString& a, const QString& b) {
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    switch (ka) {
    case Kind::Number:
        return CompareNumbers(a, b);
    case Kind::Date:
        return CompareDates(a, b);
    case Kind::Text:
        break;
    }
    return Sign(QString::localeAwareCompare(a, b));
}
