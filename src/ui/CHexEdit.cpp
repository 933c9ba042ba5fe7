#include "ui/CHexEdit.h"

#include "common/MediaId.h"
#include "ui/CCharacterLimit.h"

#include <QKeyEvent>

namespace {

class HexDigitsValidator : public CCharacterLimit {
public:
    explicit HexDigitsValidator(QObject* parent) : CCharacterLimit(CHexEdit::MaxDigits, parent) {}

    State validate(QString& input, int& pos) const override {
        QString digits;
        int digitsBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input[i].toUpper();
            if (!IsHexDigit(c.unicode()))
                continue;
            digits += c;
            if (i < pos)
                ++digitsBeforeCursor;
        }
        input = digits;
        pos = digitsBeforeCursor;
        return CCharacterLimit::validate(input, pos);
    }
};

} // namespace

CHexEdit::CHexEdit(QWidget* parent) : QLineEdit(parent) {
    // The limit is the validator's: QLineEdit's own would cut a paste before its blanks are
    // dropped.
    setValidator(new HexDigitsValidator(this));
}

void CHexEdit::keyPressEvent(QKeyEvent* event) {
    // A typed character that is no digit is swallowed before it can replace the selection;
    // shortcuts such as Ctrl+V take their own way.
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (character && !IsHexDigits(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
