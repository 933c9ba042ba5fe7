#pragma once

#include "support/gui/ModalDialogHandler.h"

#include <QStringList>

#include <functional>

class QTreeView;
class QWidget;
class QWizard;

// What a test reads off and does to the widgets of a dialog or wizard page.

// The texts of every label of the widget, in creation order.
QStringList LabelTexts(const QWidget& widget);

// The rows of a list, each as its cells joined with "|", the header first.
QStringList ListRows(const QTreeView& list);

// The texts of the buttons that can be pressed, in creation order.
QStringList EnabledButtons(const QWidget& widget);

// The widgets the Tab key goes through in the window, from the first: a button as its text,
// any other widget as its class name.
QStringList TabOrder(QWidget& window);

// Clicks the widget's button with the text (access key included), as the user would.
void ClickButton(QWidget& widget, const QString& text);

// A handler that plays the wizard that comes up.
ModalDialogHandler::Handler PlayWizard(std::function<void(QWizard&)> play);
