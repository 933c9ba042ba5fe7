/*
 * Builds the whole dialog in its constructor: icon and version text side by side, with an OK
 * button below that accepts the dialog. The widgets and layouts belong to the dialog through Qt's
 * parent links and are deleted with it.
 */
#include "script/ui/CAboutDlg.h"

#include "script/ui/ProgramIcon.h"
#include "script/ui/ScriptTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace BriselScript {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Texts::AboutCaption);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    auto* version = new QLabel(Texts::AboutVersion, this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* line = new QHBoxLayout;
    line->addWidget(icon);
    line->addWidget(version, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(buttons);
    // The dialog keeps the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace BriselScript
