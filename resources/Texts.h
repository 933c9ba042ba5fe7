#pragma once

#include "resources/TextTable.h"

#include <QString>

#include <initializer_list>
#include <variant>

// Every user text goes through these lookups: the selected language library first,
// then the built-in English table. An unknown id gives an empty text.
QString LoadString(unsigned id);
QString DialogText(unsigned dialogId, unsigned controlId); // control 0: the caption
QString MenuText(unsigned menuId, unsigned commandId);
QString PopupText(unsigned menuId, unsigned popupKey);

// Makes a language library's table the first source of texts (copied); nullptr drops it.
void SetLanguageTexts(const BriselText* table);

// The built-in English table, ending with an entry whose text is nullptr.
const BriselText* BuiltInTexts();

// One argument of a printf-style text.
class TextArg {
public:
    TextArg(int value) : m_value(static_cast<long long>(value)) {}
    TextArg(long value) : m_value(static_cast<long long>(value)) {}
    TextArg(long long value) : m_value(value) {}
    TextArg(unsigned value) : m_value(static_cast<unsigned long long>(value)) {}
    TextArg(unsigned long value) : m_value(static_cast<unsigned long long>(value)) {}
    TextArg(unsigned long long value) : m_value(value) {}
    TextArg(double value) : m_value(value) {}
    TextArg(const QString& value) : m_value(value) {}
    TextArg(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}

    using Value = std::variant<long long, unsigned long long, double, QString>;
    const Value& value() const { return m_value; }

private:
    Value m_value;
};

// Formats a printf-style text: %d %i %u %x %X %c %s %f %g %e and %%, with flags, width,
// precision and length modifiers. A conversion whose argument is missing or of another
// kind is filled with what can be made of it, never read past the arguments: the
// texts may come from a language library.
QString FormatText(const QString& format, std::initializer_list<TextArg> args);

template <typename... Args> QString FormatString(unsigned id, const Args&... args) {
    return FormatText(LoadString(id), {TextArg(args)...});
}
