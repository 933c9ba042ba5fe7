#pragma once

#include <QString>

#include <vector>

// The attributes of an ODBC connection string: "KEY=value" pairs separated by ";", a value
// in braces when it holds a ";" or a "}" or starts with "{" (blanks before it aside), each "}"
// inside the braces written "}}". Keys compare without case; the order of the attributes is
// kept.
class CConnectionString {
public:
    struct Attribute {
        QString key;
        QString value;
        // Where the value stood in the parsed text, braces included.
        qsizetype from = 0;
        qsizetype to = 0;
    };

    CConnectionString() = default;
    explicit CConnectionString(const QString& text);

    // Empty when the key is missing.
    QString Value(const QString& key) const;
    bool Has(const QString& key) const;
    // Replaces the first attribute of that key, or adds one at the end.
    void Set(const QString& key, const QString& value);
    void Remove(const QString& key);

    const std::vector<Attribute>& Attributes() const { return m_attributes; }
    QString Text() const;

    // True when the parsed text ended inside a value's braces: the last value took in the rest,
    // and whatever were added to the text would go into it too.
    bool EndsInsideBraces() const { return m_endsInsideBraces; }

private:
    qsizetype IndexOf(const QString& key) const;

    std::vector<Attribute> m_attributes;
    bool m_endsInsideBraces = false;
};
