/*
 * Builds a QString from a printf-style format and arguments that know their own type. FormatText
 * walks the format, reads each conversion into a Spec and takes the arguments strictly from left
 * to right. Convert then chooses by the type the argument really holds, not only by the conversion
 * letter. Numbers go through snprintf with a format rebuilt to suit that type, while text and
 * values that do not suit the letter are turned into text and padded here.
 */
#include "resources/Texts.h"

#include <climits>
#include <cstdio>
#include <string>

namespace {

// One parsed conversion. A width or precision of -1 means that none was given, which differs from
// 0: a precision of 0 cuts a text to nothing.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    bool longLong = false;
    char conversion = 0;
};

// The first snprintf call only measures, and the second writes. The format must match the type of
// the value exactly, which is why callers get it from NumberFormat. The buffer has one extra place
// for the closing zero, which the resize then drops. An error or an empty result gives an empty
// string.
std::string Printf(const std::string& format, auto value) {
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0) {
        return {};
    }
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<size_t>(size));
    return out;
}

// The length comes from the caller, not from the original format, because it must describe the
// value passed on. Flags "0", width 5, length "ll" and conversion d give "%05lld", which prints 42
// as 00042. A '*' has already become a plain number by now.
std::string NumberFormat(const Spec& spec, const char* length) {
    std::string format = "%" + spec.flags;
    if (spec.width >= 0) {
        format += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        format += "." + std::to_string(spec.precision);
    }
    return format + length + spec.conversion;
}

// Cutting comes before filling, as in printf: "%-5.2s" turns "abc" into "ab" and then adds three
// spaces on the right. The fill is always spaces, even with the 0 flag, and a text longer than the
// width is left whole.
QString Pad(QString text, const Spec& spec) {
    if (spec.precision >= 0 && text.size() > spec.precision) {
        text.truncate(spec.precision);
    }
    if (spec.width > text.size()) {
        const QString fill(spec.width - text.size(), QLatin1Char(' '));
        text = spec.flags.find('-') != std::string::npos ? text + fill : fill + text;
    }
    return text;
}

// The last line assumes a double, since the other three types were tested above. A new type in the
// variant needs its own test here, or std::get throws.
QString TextOf(const TextArg::Value& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<long long>(&value)) {
        return QString::number(*number);
    }
    if (const auto* number = std::get_if<unsigned long long>(&value)) {
        return QString::number(*number);
    }
    return QString::number(std::get<double>(value));
}

// A value that does not suit its letter leaves the switch and is shown as plain text, so "%d" with
// the text "abc" gives "abc" and with 2.5 gives "2.5".
QString Convert(const Spec& spec, const TextArg::Value& value) {
    switch (spec.conversion) {
    case 's':
    case 'S':
        return Pad(TextOf(value), spec);
    case 'c':
    case 'C':
        if (const auto* number = std::get_if<long long>(&value)) {
            return Pad(QString(QChar(char16_t(*number))), spec);
        }
        return Pad(TextOf(value).left(1), spec);
    case 'd':
    case 'i':
        if (const auto* number = std::get_if<long long>(&value)) {
            return QString::fromStdString(Printf(NumberFormat(spec, "ll"), *number));
        }
        if (const auto* number = std::get_if<unsigned long long>(&value)) {
            return QString::fromStdString(
                Printf(NumberFormat(spec, "ll"), static_cast<long long>(*number)));
        }
        break;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (const auto* number = std::get_if<unsigned long long>(&value)) {
            return QString::fromStdString(Printf(NumberFormat(spec, "ll"), *number));
        }
        if (const auto* number = std::get_if<long long>(&value)) {
            // A negative int shows as its 32-bit pattern, as printf gives it for "%X".
            const bool fitsInt = !spec.longLong && *number >= INT_MIN && *number <= INT_MAX;
            // The step through unsigned limits the pattern to 32 bits: -1 becomes 4294967295 and
            // "%x" shows ffffffff. With "%llx" the whole 64 bits are kept, giving sixteen f's.
            const unsigned long long bits = fitsInt
                                                ? static_cast<unsigned>(static_cast<int>(*number))
                                                : static_cast<unsigned long long>(*number);
            return QString::fromStdString(Printf(NumberFormat(spec, "ll"), bits));
        }
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        double number = 0;
        if (const auto* real = std::get_if<double>(&value)) {
            number = *real;
        } else if (const auto* whole = std::get_if<long long>(&value)) {
            number = static_cast<double>(*whole);
        } else if (const auto* whole = std::get_if<unsigned long long>(&value)) {
            number = static_cast<double>(*whole);
        } else {
            break;
        }
        return QString::fromStdString(Printf(NumberFormat(spec, ""), number));
    }
    default:
        break;
    }
    return Pad(TextOf(value), spec);
}

bool IsFlag(QChar c) {
    return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0';
}

} // namespace

// Surplus arguments are ignored, and a conversion without an argument adds nothing: "%d of %d"
// with only 3 gives "3 of ".
QString FormatText(const QString& format, std::initializer_list<TextArg> args) {
    QString out;
    auto next = args.begin();
    const auto take = [&]() -> const TextArg::Value* {
        return next == args.end() ? nullptr : &(next++)->value();
    };
    // Reading stops once the number reaches 10000, so the result never exceeds 99999 and cannot
    // overflow. Digits left over are then no valid conversion, and the text stays as written.
    const auto readNumber = [&](qsizetype& i) {
        int number = 0;
        while (i < format.size() && format[i].isDigit() && number < 10000) {
            number = number * 10 + format[i++].digitValue();
        }
        return number;
    };
    // A '*' uses up an argument of its own, before the value to be shown. If that argument is
    // missing, negative, 10000 or more, or not a long long, the count is 0.
    const auto readCount = [&](qsizetype& i) {
        if (i < format.size() && format[i] == u'*') {
            ++i;
            const TextArg::Value* value = take();
            const auto* number = value ? std::get_if<long long>(value) : nullptr;
            return number && *number >= 0 && *number < 10000 ? static_cast<int>(*number) : 0;
        }
        return readNumber(i);
    };

    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        const qsizetype start = i++;
        if (i < format.size() && format[i] == u'%') {
            out += u'%';
            continue;
        }
        Spec spec;
        while (i < format.size() && IsFlag(format[i])) {
            spec.flags += static_cast<char>(format[i++].unicode());
        }
        if (i < format.size() && (format[i].isDigit() || format[i] == u'*')) {
            spec.width = readCount(i);
        }
        if (i < format.size() && format[i] == u'.') {
            ++i;
            spec.precision = readCount(i);
        }
        // Length modifiers are skipped, and only the 64-bit ones leave a trace, in longLong. I64
        // and I32 are passed as three characters, since their digits would otherwise be taken for
        // the conversion letter.
        while (i < format.size() && QStringLiteral("hlLqjztI").contains(format[i])) {
            spec.longLong = spec.longLong || format[i] == u'L' || format[i] == u'q' ||
                            (format[i] == u'l' && i + 1 < format.size() && format[i + 1] == u'l') ||
                            format.mid(i, 3) == u"I64";
            i += format.mid(i, 3) == u"I64" || format.mid(i, 3) == u"I32" ? 3 : 1;
        }
        // This also catches a '%' at the very end, where there is no further character to copy. In
        // "%m" the two characters from start are copied unchanged.
        if (i >= format.size() || !QStringLiteral("diuxXocCsSfFeEgG").contains(format[i])) {
            // Not a conversion: keep the text as it stands.
            out += format.mid(start, i - start + (i < format.size() ? 1 : 0));
            continue;
        }
        spec.conversion = static_cast<char>(format[i].unicode());
        if (const TextArg::Value* value = take()) {
            out += Convert(spec, *value);
        }
    }
    return out;
}
