/*
 * Shows a short centred text in a small frameless box of fixed size. Create() places the box and
 * shows it without waiting for the user, so the caller goes on working and can change the text
 * with SetText().
 */
#include "ui/registers/CD_Info.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int BoxWidth = 250;
constexpr int BoxHeight = 72;
} // namespace

CD_Info::CD_Info(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_label(new QLabel(this)) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_label->setAlignment(Qt::AlignCenter);
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(m_label);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setFixedSize(BoxWidth, BoxHeight);
}

void CD_Info::Create() {
    // The box is centred on the whole top-level window, not just on the parent inside it. For a
    // window of 1000 x 800 at 0, 0 its top left corner comes to 375, 364.
    const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                      : QGuiApplication::primaryScreen()->availableGeometry();
    QRect box(QPoint(), size());
    box.moveCenter(area.center());
    move(box.topLeft());
    show();
}

void CD_Info::SetText(const QString& text) {
    m_label->setText(text);
}
