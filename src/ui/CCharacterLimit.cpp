#include "ui/CCharacterLimit.h"

namespace {

// Whether the unit at index starts the second half of a pair that makes one character.
bool EndsPair(const QString& text, qsizetype index) {
    return index > 0 && text[index].isLowSurrogate() && text[index - 1].isHighSurrogate();
}

// Removes as many characters before end as there are, up to count; returns how many went.
qsizetype RemoveBefore(QString& text, qsizetype end, qsizetype count) {
    qsizetype start = end;
    qsizetype removed = 0;
    while (removed < count && start > 0) {
        --start;
        if (EndsPair(text, start))
            --start;
        ++removed;
    }
    text.remove(start, end - start);
    return removed;
}

} // namespace

CCharacterLimit::CCharacterLimit(int characters, QObject* parent)
    : QValidator(parent), m_characters(characters) {}

qsizetype CCharacterLimit::Characters(const QString& text) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!EndsPair(text, i))
            ++characters;
    return characters;
}

QValidator::State CCharacterLimit::validate(QString& input, int& pos) const {
    const qsizetype excess = Characters(input) - m_characters;
    if (excess <= 0)
        return Acceptable;
    // What was typed or pasted ends at the cursor; a text set as a whole has it at its end.
    const qsizetype before = input.size();
    const qsizetype left = excess - RemoveBefore(input, pos, excess);
    pos -= static_cast<int>(before - input.size());
    RemoveBefore(input, input.size(), left);
    return Acceptable;
}
