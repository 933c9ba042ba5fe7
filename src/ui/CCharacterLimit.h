#pragma once

#include <QValidator>

// Holds an edit field to a number of characters as the database counts them: a letter
// written with two UTF-16 units (beyond U+FFFF) is one character. What goes over is cut from
// what was just typed or pasted, as a field's own length limit does.
class CCharacterLimit : public QValidator {
    Q_OBJECT
public:
    CCharacterLimit(int characters, QObject* parent);

    State validate(QString& input, int& pos) const override;

    static qsizetype Characters(const QString& text);

private:
    int m_characters;
};
