/*
 * Splits an ODBC connection string into an ordered list of attributes, lets callers look up and
 * change them by key, and joins them back into text. The constructor scans the text once from left
 * to right and hands a value that opens with a brace to ReadBraced. Lookups and Set go through
 * IndexOf, so with a repeated key the first attribute counts. Text adds braces only to values that
 * need them, so "A={x}" comes back as "A=x".
 */
#include "platform/odbc/CConnectionString.h"

#include <QStringList>

#include <algorithm>

namespace {

bool SameKey(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Only where the text could not be read back otherwise: not every driver takes braces. A
// reader skips the blanks before a value, so a brace after them opens one too.
bool NeedsBraces(const QString& value) {
    return value.contains(';') || value.contains('}') ||
           QStringView(value).trimmed().startsWith('{');
}

// Inside braces a "}" is written twice.
QString Braced(const QString& value) {
    // The copy is there because replace() works in place: "a}b" becomes "{a}}b}".
    return '{' + QString(value).replace('}', QStringLiteral("}}")) + '}';
}

// The value in braces that opens at `open`; `end` is set past its closing brace, or to the end
// of a text that never closes it, and `closed` says which.
QString ReadBraced(const QString& text, qsizetype open, qsizetype& end, bool& closed) {
    // For "{a}}b}" with `open` 0 the value is "a}b" and `end` is 6.
    QString value;
    qsizetype at = open + 1;
    while (at < text.size()) {
        if (text[at] == '}') {
            if (at + 1 < text.size() && text[at + 1] == '}') {
                value += '}';
                at += 2;
                continue;
            }
            end = at + 1;
            closed = true;
            return value;
        }
        value += text[at++];
    }
    end = text.size();
    closed = false;
    return value;
}

} // namespace

CConnectionString::CConnectionString(const QString& text) {
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype equals = text.indexOf('=', position);
        const qsizetype semicolon = text.indexOf(';', position);
        // A ";" before the next "=" ends a part that has no "=". Without this test, "X;DSN=a"
        // would give the key "X;DSN".
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A part without "=" names nothing.
            if (semicolon < 0)
                break;
            position = semicolon + 1;
            continue;
        }
        Attribute attribute;
        attribute.key = text.mid(position, equals - position).trimmed();
        qsizetype start = equals + 1;
        while (start < text.size() && text[start] == ' ')
            ++start;
        qsizetype end;
        if (start < text.size() && text[start] == '{') {
            bool closed = true;
            attribute.value = ReadBraced(text, start, end, closed);
            m_endsInsideBraces = !closed;
            attribute.from = start;
            attribute.to = end;
            // The search starts anew from `end`, since `semicolon` may lie inside the braces: in
            // "PWD={b;c};UID=a" it is 6, while the value ends at 9. Text between the closing brace
            // and the next ";" is dropped.
            const qsizetype next = text.indexOf(';', end);
            position = next < 0 ? text.size() : next + 1;
        } else {
            end = semicolon < 0 ? text.size() : semicolon;
            attribute.value = text.mid(equals + 1, end - equals - 1);
            attribute.from = equals + 1;
            attribute.to = end;
            // May land one past the end of the text, which the loop condition takes as finished.
            position = end + 1;
        }
        // An attribute with an empty key is left out, but its value has been stepped over all the
        // same.
        if (!attribute.key.isEmpty())
            m_attributes.push_back(attribute);
    }
}

QString CConnectionString::Value(const QString& key) const {
    const qsizetype index = IndexOf(key);
    return index < 0 ? QString() : m_attributes[index].value;
}

bool CConnectionString::Has(const QString& key) const {
    return IndexOf(key) >= 0;
}

void CConnectionString::Set(const QString& key, const QString& value) {
    // Replacing a value keeps its place in the order and its `from` and `to`, which still refer to
    // the parsed text; an added attribute has 0 for both.
    const qsizetype index = IndexOf(key);
    if (index < 0)
        m_attributes.push_back({key, value});
    else
        m_attributes[index].value = value;
}

void CConnectionString::Remove(const QString& key) {
    // Takes out every attribute of the key, as a repeated one left behind would become the value
    // that Value finds.
    std::erase_if(m_attributes,
                  [&](const Attribute& attribute) { return SameKey(attribute.key, key); });
}

QString CConnectionString::Text() const {
    QStringList parts;
    for (const Attribute& attribute : m_attributes) {
        parts << attribute.key + '=' +
                     (NeedsBraces(attribute.value) ? Braced(attribute.value) : attribute.value);
    }
    return parts.join(';');
}

qsizetype CConnectionString::IndexOf(const QString& key) const {
    const auto found =
        std::find_if(m_attributes.begin(), m_attributes.end(),
                     [&](const Attribute& attribute) { return SameKey(attribute.key, key); });
    return found == m_attributes.end() ? -1 : found - m_attributes.begin();
}
