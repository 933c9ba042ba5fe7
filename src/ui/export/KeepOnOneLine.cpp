#include "ui/export/KeepOnOneLine.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// Hands Enter to the edit's parent, from where it reaches the dialog, before the edit would
// take it for a line break.
class CEnterToDialog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (QObject* parent = watched->parent())
            QCoreApplication::sendEvent(parent, event);
        return true;
    }
};

// The plain text gives each break as one "\n", where the document counts it as one position.
void TakeOutLineBreaks(QPlainTextEdit& edit) {
    const QString text = edit.toPlainText();
    if (!text.contains('\n'))
        return;
    const int position = edit.textCursor().position();
    const auto before = text.left(position).count('\n');
    edit.setPlainText(QString(text).remove('\n'));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position - int(before));
    edit.setTextCursor(cursor);
}

} // namespace

void KeepOnOneLine(QPlainTextEdit& edit) {
    edit.installEventFilter(new CEnterToDialog(&edit));
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit,
                     [&edit] { TakeOutLineBreaks(edit); });
    TakeOutLineBreaks(edit);
}
