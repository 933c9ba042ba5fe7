/*
 * Turns the state of widgets into string lists that a test can compare in one assertion, and acts
 * on buttons and wizards in the user's place. The readers search all descendants, not just direct
 * children, so nested group boxes and pages count too.
 */
#include "support/gui/WidgetTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTreeView>
#include <QWizard>

#include <gtest/gtest.h>

QStringList LabelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QStringList ListRows(const QTreeView& list) {
    // The list must have a model already. Only top-level rows are read, so children in a tree are
    // left out. Two columns ID and Name with one row give "ID|Name", "1|Ana".
    const QAbstractItemModel& model = *list.model();
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    QStringList rows{header.join('|')};
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

QStringList EnabledButtons(const QWidget& widget) {
    QStringList texts;
    // isEnabled is also false when a parent is disabled.
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        if (button->isEnabled())
            texts << button->text();
    return texts;
}

QStringList TabOrder(QWidget& window) {
    QStringList order;
    // The focus chain is a ring through all widgets of the window, so the walk ends when it is
    // back at the start.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        // A part that hands its focus on (the edit of a spin box) is passed with its owner.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        order << (button ? button->text() : QString::fromLatin1(widget->metaObject()->className()));
    }
    return order;
}

void ClickButton(QWidget& widget, const QString& text) {
    for (QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        // The first match wins. A disabled button matches as well, but click() does nothing on it.
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

ModalDialogHandler::Handler PlayWizard(std::function<void(QWizard&)> play) {
    return [play](QWidget* dialog) {
        auto* wizard = qobject_cast<QWizard*>(dialog);
        ASSERT_NE(wizard, nullptr) << dialog->metaObject()->className();
        // If play leaves the wizard open, the next poll hands it to the following handler.
        play(*wizard);
    };
}
